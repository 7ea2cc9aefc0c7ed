#pragma once

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QVector>

namespace orvel {

// Connects a filter view's reactions to every change of its source's rows
// (inserted, moved, removed) and data; the views recount themselves on each.
// The returned connections are cut when the view changes source.
template <typename View>
QVector<QMetaObject::Connection> followSourceChanges(QAbstractItemModel *source, View *view,
                                                     void (View::*onRowsChanged)(), void (View::*onDataChanged)())
{
    if (!source)
        return {};
    return {
        QObject::connect(source, &QAbstractItemModel::rowsInserted, view, onRowsChanged),
        QObject::connect(source, &QAbstractItemModel::rowsMoved, view, onRowsChanged),
        QObject::connect(source, &QAbstractItemModel::rowsRemoved, view, onRowsChanged),
        QObject::connect(source, &QAbstractItemModel::dataChanged, view, onDataChanged),
    };
}

inline void stopFollowing(QVector<QMetaObject::Connection> &connections)
{
    for (const QMetaObject::Connection &connection : qAsConst(connections))
        QObject::disconnect(connection);
    connections.clear();
}

} // namespace orvel
