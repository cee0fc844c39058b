// Generated for lupdate by scripts/_extract-messages.pl; not compiled.
void messages()
{
QT_TRANSLATE_NOOP3("app", "Editor Settings", "@title:window");
// The source passes a null domain here, which is extracted under "app"; the context moves to the
// last argument.
QT_TRANSLATE_NOOP3("app", "Your names", "NAME OF TRANSLATORS");
//: English plural: %1 lines
QT_TRANSLATE_N_NOOP3("app", "%1 line", "@info:status");
// Joined from two adjacent literals in the source, "Two lines:\nsecond " and "joined".
QT_TRANSLATE_NOOP3("app", "Two lines:\nsecond joined", "@info");
QT_TRANSLATE_NOOP("app", "Null domain, no context");
QT_TRANSLATE_NOOP3("app", "Nested (in) call", "@action");
QT_TRANSLATE_NOOP("app", "&First Entry");
QT_TRANSLATE_NOOP3("app", "Tip of the \"first\" entry", "@info:tooltip");
QT_TRANSLATE_NOOP("app", "Second, with a comma");
QT_TRANSLATE_NOOP("app", "Text Files (*.txt);;All Files (*)");
QT_TRANSLATE_NOOP3("app", "Wrapped label", "@label text");
// Both branches of the conditional in sizeText() become messages of their own.
QT_TRANSLATE_NOOP("app", "Small (%1)");
QT_TRANSLATE_NOOP("app", "Large (%1)");
QT_TRANSLATE_NOOP("app", "&File <main>");
QT_TRANSLATE_NOOP("app", "Recent");
QT_TRANSLATE_NOOP3("app", "&Move", "@title:menu Game move");
QT_TRANSLATE_NOOP("app", "Main Toolbar");
}
