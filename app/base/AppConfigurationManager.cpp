/*
 * Answers configuration questions by asking the store for a key and supplying a built-in default.
 * Stored settings are read through value(), which also copes with a manager that has no store. The
 * edition tests and environment() derive their answers from other accessors at each call, so they
 * follow a change in the store at once. A few answers, such as the network check settings, are
 * fixed in the program and ignore the store.
 */
#include "AppConfigurationManager.h"

#include "AppConfigurationDefaults.h"
#include "AppDataFactory.h"
#include "AppDataInterface.h"
#include "AppSecrets.h"

#include <QtDebug>

namespace orvel {

namespace {

const QString brandingKavora = QStringLiteral("Kavora");
const QString flavourMarwick = QStringLiteral("marwick");
const QString flavourTolvane = QStringLiteral("tolvane");
const QString flavourStandalone = QStringLiteral("standalone");

QString text(const char *value)
{
    return QString::fromUtf8(value);
}

} // namespace

// Built on the first call and kept until the program exits; callers must not delete it. The
// factory returns a raw pointer, so it is wrapped at once to give the manager ownership. That
// first call also has the store's opening effects, such as setting the Qt application name.
AppConfigurationManager *AppConfigurationManager::instance()
{
    static AppConfigurationManager manager{std::unique_ptr<AppDataInterface>(AppDataFactory::CreateAppData())};
    return &manager;
}

AppConfigurationManager::AppConfigurationManager(std::unique_ptr<AppDataInterface> store)
    : m_store(std::move(store))
{
}

// Defined here because the header only forward-declares AppDataInterface, and unique_ptr needs the
// complete type to delete the store.
AppConfigurationManager::~AppConfigurationManager() = default;

QString AppConfigurationManager::value(const QString &key, const QString &defaultValue) const
{
    // A manager without a store still works: each stored setting then reads as its default, with a
    // warning per read.
    if (!m_store) {
        qWarning() << Q_FUNC_INFO << "The configuration store is missing";
        return defaultValue;
    }
    return m_store->value(key, defaultValue);
}

QString AppConfigurationManager::appId() const { return value(QStringLiteral("app/id"), QStringLiteral("default-appId")); }
// With the Linux store this default is not reached, because that store has a shipped value for
// "app/name" which comes first.
QString AppConfigurationManager::appName() const { return value(QStringLiteral("app/name"), QStringLiteral("TessaroApp")); }
QString AppConfigurationManager::supportEmail() const { return value(QStringLiteral("app/support"), text(defaults::supportEmail)); }
QString AppConfigurationManager::joinkavoraUrl() const { return value(QStringLiteral("joinkavora/url"), text(defaults::joinkavoraUrl)); }
QString AppConfigurationManager::contactUrl() const { return value(QStringLiteral("app/contact"), text(defaults::contactUrl)); }
// The key names are easily confused: branding is stored under "app/flavour", while the release
// flavour is stored under "app/release".
QString AppConfigurationManager::branding() const { return value(QStringLiteral("app/flavour"), brandingKavora); }
QString AppConfigurationManager::releaseFlavour() const { return value(QStringLiteral("app/release"), QStringLiteral("vanilla")); }
QString AppConfigurationManager::releaseChannel() const { return value(QStringLiteral("app/channel"), QStringLiteral("released")); }
QString AppConfigurationManager::hostname() const { return value(QStringLiteral("app/hostname"), QStringLiteral("localhost")); }
QString AppConfigurationManager::serialNumber() const { return value(QStringLiteral("app/serial"), text(castwell::secrets::kAppSerial)); }
QString AppConfigurationManager::voucher() const { return value(QStringLiteral("app/voucher"), QString()); }
QString AppConfigurationManager::apCheckUrl() const { return value(QStringLiteral("apcheck/url"), text(defaults::apCheckUrl)); }
// The answer is text, so a caller must compare or convert it; "false" is a non-empty string.
QString AppConfigurationManager::fullscreenMode() const { return value(QStringLiteral("app/fullscreenmode"), QStringLiteral("false")); }
QString AppConfigurationManager::restHost() const { return value(QStringLiteral("rest/host"), text(defaults::restHost)); }
QString AppConfigurationManager::restAuthHost() const { return value(QStringLiteral("rest/authhost"), text(defaults::restAuthHost)); }
QString AppConfigurationManager::restStunTurnHost() const { return value(QStringLiteral("rest/stunturnhost"), text(defaults::restStunTurnHost)); }
QString AppConfigurationManager::restUpdateHost() const { return value(QStringLiteral("rest/updatehost"), text(defaults::restUpdateHost)); }
QString AppConfigurationManager::restVersion() const { return value(QStringLiteral("rest/version"), QStringLiteral("1.0")); }
QString AppConfigurationManager::resolveRegisterType() const { return value(QStringLiteral("resolve/registertype"), QStringLiteral("_kavora._tcp")); }
QString AppConfigurationManager::stunTurnClientCategory() const { return value(QStringLiteral("stunturn/clientcategory"), QStringLiteral("kavora")); }
QString AppConfigurationManager::stunTurnSharedKey() const { return value(QStringLiteral("stunturn/sharedkey"), text(castwell::secrets::kStunturnSharedKey)); }
QString AppConfigurationManager::xmppHost() const { return value(QStringLiteral("xmpp/host"), text(defaults::xmppHost)); }
// Falls back to the built-in host, not to the configured one: a file that sets only "xmpp/host"
// leaves the domain at its default.
QString AppConfigurationManager::xmppDomain() const { return value(QStringLiteral("xmpp/domain"), text(defaults::xmppHost)); }
QString AppConfigurationManager::xmppNode() const { return value(QStringLiteral("xmpp/node"), text(defaults::xmppNode)); }
QString AppConfigurationManager::xmppPassword() const { return value(QStringLiteral("xmpp/password"), QString()); }
QString AppConfigurationManager::xmppResource() const { return value(QStringLiteral("xmpp/resource"), QString()); }

// Text that is not a decimal number gives port 0, for example "0x1BB" or an empty value, since
// toInt reports failure as 0.
quint16 AppConfigurationManager::xmppPort() const
{
    // Truncated to 16 bits as the stored configurations expect (70000 gives 4464).
    return quint16(value(QStringLiteral("xmpp/port"), QStringLiteral("443")).toInt(nullptr, 10));
}

// Derived from marks in the XMPP host name. The first mark found in table order wins, so a host
// with both "-devel" and "-hotfix" is "Development". The match is case-sensitive and may be
// anywhere in the name; a host without a mark gives an empty string.
QString AppConfigurationManager::environment() const
{
    const QString host = xmppHost();
    if (host.isEmpty())
        return QString();
    static const std::pair<QString, QString> suffixes[] = {
        {QStringLiteral("-devel"), QStringLiteral("Development")},
        {QStringLiteral("-stg"), QStringLiteral("Staging")},
        {QStringLiteral("-eap"), QStringLiteral("EAP")},
        {QStringLiteral("-hotfix"), QStringLiteral("Hotfix")},
    };
    for (const auto &[suffix, name] : suffixes) {
        if (host.contains(suffix, Qt::CaseSensitive))
            return name;
    }
    return QString();
}

bool AppConfigurationManager::isReleaseBuild() const { return true; }
// Looks at the release flavour alone, whatever the branding.
bool AppConfigurationManager::isStandalone() const { return releaseFlavour() == flavourStandalone; }
// The editions overlap: with the default branding, release "tolvane" makes both isVanilla() and
// isTolvane() true, and "standalone" makes both isVanilla() and isStandalone() true. Only
// "marwick" is excluded here, so callers that need a narrower edition must test for it before this
// one.
bool AppConfigurationManager::isVanilla() const { return branding() == brandingKavora && releaseFlavour() != flavourMarwick; }
bool AppConfigurationManager::isTolvane() const { return branding() == brandingKavora && releaseFlavour() == flavourTolvane; }
bool AppConfigurationManager::isMarwick() const { return branding() == brandingKavora && releaseFlavour() == flavourMarwick; }
bool AppConfigurationManager::isZorvik() const { return branding() == QLatin1String("Zorvik"); }
// The stored branding has to be exactly "Tallowmere" for this to hold.
bool AppConfigurationManager::isHalbrin() const { return branding() == QLatin1String("Tallowmere"); }
// QVariant converts the text "false" to the boolean false, so the answer is constant and no stored
// key affects it.
bool AppConfigurationManager::voIPSupported() const { return QVariant(QStringLiteral("false")).toBool(); }

QString AppConfigurationManager::netCheckUrl() const { return text(defaults::netCheckUrl); }
int AppConfigurationManager::netCheckInterval() const { return 15000; }

} // namespace orvel
