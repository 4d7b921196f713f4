/*
 * Looks up icons by resource string in one function-local hash and fills each entry on its first
 * request.
 */
#include "forms/pictures.h"

#include <QCoreApplication>
#include <QHash>

namespace kemora::forms {

QIcon cachedIcon(const QString &resource, QIcon (*make)(const QString &resource))
{
    static QHash<QString, QIcon> icons;
    // The initializer runs only on the first call, so the clean-up routine is registered once.
    static const bool droppedWithApplication = [] {
        qAddPostRoutine([] { icons.clear(); });
        return true;
    }();
    Q_UNUSED(droppedWithApplication);
    auto found = icons.find(resource);
    if (found == icons.end())
        found = icons.insert(resource, make(resource));
    return *found;
}

} // namespace kemora::forms
