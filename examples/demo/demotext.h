#ifndef DEMOTEXT_H
#define DEMOTEXT_H

#include <OvLocalizedString>

// The demo's own user-visible texts are translated in the "tessel-demo" domain, like its UI files.
inline OvLocalizedString demoTr(const char *text)
{
    return ovTr("tessel-demo", text);
}

#endif
