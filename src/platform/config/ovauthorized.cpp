#include "ovauthorized.h"

#include "ovconfig_p.h"
#include "ovconfigformat_p.h"
#include "ovsharedconfig.h"

namespace OvAuthorized {

bool authorize(const QString &key)
{
    if (key.isEmpty())
        return true;
    const OvSharedConfig::Ptr config = OvSharedConfig::openConfig();
    const OvConfigPrivate *store = OvConfigPrivate::get(config.data());
    // Any level saying no refuses, so a value in the user's own file cannot lift a system restriction.
    const QVector<QVariant> values = store->valuesAtAllLevels(QStringList{QStringLiteral("Restrictions")}, key);
    for (const QVariant &value : values) {
        const QVariant allowed = OrvanPrivate::ConfigFormat::convert(value, QMetaType::Bool);
        if (allowed.isValid() && !allowed.toBool())
            return false;
    }
    return true;
}

bool authorizeAction(const QString &action)
{
    if (action.isEmpty())
        return true;
    return authorize(QLatin1String("action/") + action);
}

} // namespace OvAuthorized
