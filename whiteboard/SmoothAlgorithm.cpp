/*
 * Gives the optional hooks of a stroke smoother empty bodies, so a subclass overrides just those
 * it needs.
 */
#include "SmoothAlgorithm.h"

SmoothAlgorithm::SmoothAlgorithm(QObject *parent)
    : QObject(parent)
{
}

void SmoothAlgorithm::setParameters(const double &, const int &, const int &)
{
}

void SmoothAlgorithm::translate(const double &, const double &)
{
}

void SmoothAlgorithm::scale(const double &)
{
}
