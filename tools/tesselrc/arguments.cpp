/*
 * Sorts the arguments of one subcommand into option values, flags and positional arguments, going
 * through them once from left to right and stopping with an error text at the first bad option.
 */
#include "arguments.h"

bool Arguments::parse(const QStringList &args, const QStringList &valueOptions, const QStringList &flags)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // "--" ends the options: a file may be called "--x.rc".
        if (arg == QLatin1String("--")) {
            m_positional += args.mid(i + 1);
            break;
        }
        if (!arg.startsWith(QLatin1String("--"))) {
            m_positional.append(arg);
            continue;
        }
        // Only the first "=" splits, so "--a=b=c" has the value "b=c".
        const int eq = arg.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? arg : arg.left(eq);
        if (valueOptions.contains(name)) {
            if (eq >= 0) {
                m_values[name].append(arg.mid(eq + 1));
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it looks like, even "--x"; ++i keeps the
                // loop from reading it again.
                m_values[name].append(args.at(++i));
            } else {
                m_error = QStringLiteral("%1 needs a value").arg(name);
                return false;
            }
        } else if (flags.contains(name) && eq < 0) {
            m_flags.insert(name);
        } else {
            m_error = QStringLiteral("unknown option %1").arg(arg);
            return false;
        }
    }
    return true;
}
