#pragma once

#include <QQuickItem>
#include <QString>
#include <QVariant>

namespace orvel {

// An item that writes every input-method query it is asked to the log and
// answers it as a plain item does: for finding out what an input method
// asks of the window. Nothing creates it; it is not known to QML. Qt main
// thread.
class InputMethodEventManager : public QQuickItem
{
    Q_OBJECT

public:
    explicit InputMethodEventManager(QQuickItem *parent = nullptr);

    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    // Spelled so: the name its listeners connect to.
    void commitedText(QString text);
};

} // namespace orvel
