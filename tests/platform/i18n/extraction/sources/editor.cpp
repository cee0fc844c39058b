// Fixture for the message extraction: the calls and tables it must find, and look-alikes it must not.
#include "ovlocalizedstring.h"

// ovTrc("app", "@info", "In a comment, not a message")
/* ovTrc("app", "@info", "In a block comment,
   not a message either") */

struct Entry {
    const char *name;
    const char *text;
    const char *tip;
};

const Entry entries[] = {
    {"one", "&First Entry", "Tip of the \"first\" entry"},
    {"two", "Second, with a comma", nullptr},
};

const char filter[] = "Text Files (*.txt);;"
                      "All Files (*)";

QString sizeText(int size)
{
    const char *text = size < 20 ? "Small (%1)" : "Large (%1)";
    return ovTr("app", text).subs(size).toString();
}

QString label(const char *text)
{
    return ovTrc("app", "@label", text).toString();
}

void texts()
{
    ovTrc("app", "@title:window", "Editor Settings");
    ovTrc(nullptr, "NAME OF TRANSLATORS", "Your names");
    ovTrcp("app", "@info:status", "%1 line", "%1 lines");
    ovTrc("other", "@title:window", "Another domain");
    ovTrc("app", "@info", "Two lines:\nsecond " "joined");
    ovTr(nullptr, "Null domain, no context");
    ovTr("app", "Left to lupdate");
    label("Wrapped label");
    wrap(ovTrc("app", "@action", "Nested (in) call"), 3);
}
