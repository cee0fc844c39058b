#ifndef DEMOABOUT_H
#define DEMOABOUT_H

#include "demotext.h"

#include <OvAboutData>
#include <OvAboutLicense>

// What the Help menu's about and bug report dialogs show, in the language of the moment. Reports go
// by e-mail, through the library's mail helper.
inline OvAboutData demoAboutData()
{
    OvAboutData about(QStringLiteral("tessel-demo"), demoTr("Tessel Demo").toString(), QStringLiteral("0.2"),
                      demoTr("A small editor showing the Tessel library.").toString(), OvAboutLicense::LGPL_V2_1,
                      demoTr("(c) 2026 The Tessel developers").toString(), QString(),
                      QStringLiteral("https://tessel.example.org/"), QStringLiteral("bugs@tessel.example.org"));
    // The "names" of the authors and credits here are descriptions of groups, so they are translated.
    about.addAuthor(demoTr("The Tessel developers").toString(), demoTr("Library and demo").toString(),
                    QStringLiteral("devel@tessel.example.org"), QStringLiteral("https://tessel.example.org/"));
    about.addCredit(demoTr("Everyone who tried the demo").toString(), demoTr("Testing and ideas").toString());
    about.setTranslator(demoTr("Your names").toString(), demoTr("Your emails").toString());
    return about;
}

#endif
