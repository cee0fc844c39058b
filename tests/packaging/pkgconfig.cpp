// Built with nothing but the flags pkg-config gives for the installed package.
#include <OvActionCollection>
#include <TesselVersion>

#include <cstring>

int main()
{
    OvActionCollection *collection = nullptr;
    (void)collection;
    return std::strcmp(TESSEL_VERSION_STRING, "") == 0 ? 1 : 0;
}
