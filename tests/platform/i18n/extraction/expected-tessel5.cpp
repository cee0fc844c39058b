// Generated for lupdate by scripts/_extract-messages.pl; not compiled.
void messages()
{
QT_TRANSLATE_NOOP("tessel5", "From the library");
}
