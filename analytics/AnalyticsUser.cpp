/*
 * Holds the user's id until the controller copies it.
 */
#include "AnalyticsUser.h"

namespace orvel::cwanalytics {

AnalyticsUser::AnalyticsUser(const QString &id, QObject *parent) : QObject(parent), m_id(id) {}

} // namespace orvel::cwanalytics
