/*
 * Logs input-method queries before QQuickItem answers them; the override forwards to the
 * two-argument form, so both end in one log line.
 */
#include "InputMethodEventManager.h"

#include <QMetaEnum>
#include <QtDebug>

namespace orvel {

InputMethodEventManager::InputMethodEventManager(QQuickItem *parent)
    : QQuickItem(parent)
{
}

QVariant InputMethodEventManager::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    // valueToKey() gives null for a value without a key; the number is logged then.
    const char *name = QMetaEnum::fromType<Qt::InputMethodQuery>().valueToKey(query);
    qWarning().noquote() << Q_FUNC_INFO << (name ? QString::fromLatin1(name) : QString::number(int(query)))
                         << argument.toString();
    return QQuickItem::inputMethodQuery(query);
}

QVariant InputMethodEventManager::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return inputMethodQuery(query, QVariant());
}

} // namespace orvel
