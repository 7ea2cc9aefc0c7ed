#include "LogMasker.h"

#include <QRegularExpression>

namespace orvel {

const QString LogMasker::Mask = QStringLiteral("***");

namespace {

// Names of fields whose value is secret. Matched as the end of a field name so
// that "userToken", "proxy-password" and "stunturn/sharedkey" are caught too.
const QString secretNames = QStringLiteral(
    "(?:password|passwd|passphrase|pwd|token|secret|sharedkey|shared_key|credential|credentials|apikey|api_key|dsn|ice-pwd)");

const QRegularExpression &jwtPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("eyJ[A-Za-z0-9_-]{4,}\\.[A-Za-z0-9_-]{4,}\\.[A-Za-z0-9_-]*"));
    return pattern;
}

const QRegularExpression &bearerPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\b(Bearer|Basic)\\s+[A-Za-z0-9._~+/=-]+"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// "name": "value" (JSON) and name="value" or name='value' (XML attributes).
const QRegularExpression &quotedPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("([\"']?[\\w./-]*%1[\"']?\\s*[:=]\\s*)([\"'])((?:\\\\.|(?!\\2).)*)(\\2)").arg(secretNames),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// name=value, name: value (queries, headers, SDP attributes, plain text).
const QRegularExpression &barePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("(\\b[\\w./-]*%1\\s*[:=]\\s*)(?![\"'])([^\\s\"',;&<>}\\]]+)").arg(secretNames),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

QString LogMasker::mask(const QString &text)
{
    QString masked = text;
    masked.replace(jwtPattern(), Mask);
    masked.replace(bearerPattern(), QStringLiteral("\\1 ") + Mask);
    masked.replace(quotedPattern(), QStringLiteral("\\1\\2") + Mask + QStringLiteral("\\4"));
    masked.replace(barePattern(), QStringLiteral("\\1") + Mask);
    return masked;
}

} // namespace orvel
