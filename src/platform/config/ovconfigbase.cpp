/*
 * Gives stores and groups their shared group() calls, which return an OvConfigGroup built on the
 * object itself.
 */
#include "ovconfigbase.h"

#include "ovconfiggroup.h"

OvConfigBase::OvConfigBase() = default;

OvConfigBase::~OvConfigBase() = default;

OvConfigGroup OvConfigBase::group(const QString &name)
{
    return OvConfigGroup(this, name);
}

const OvConfigGroup OvConfigBase::group(const QString &name) const
{
    return OvConfigGroup(this, name);
}
