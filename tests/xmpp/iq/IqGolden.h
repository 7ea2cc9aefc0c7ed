#pragma once

#include "XmppIqCatalogue.h"

#include <QDomDocument>
#include <QMetaObject>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <optional>

// Golden-stanza checks shared by the IQ family tests. A case parses a known
// stanza the way the XMPP stream hands it over (namespaces processed), checks
// the fields, writes it back byte for byte, and routes it through every
// manager: only the class's own manager may claim it.
namespace IqGolden {

// Prefixes used by the golden stanzas; the namespaces are the library's own.
inline QString ns(const QString &uri)
{
    return QStringLiteral(" xmlns=\"%1\"").arg(uri);
}

class Stanza
{
public:
    explicit Stanza(const QString &xml)
    {
        QString error;
        m_document.setContent(xml, true, &error);
        m_error = error;
    }
    QDomElement iq() const { return m_document.documentElement(); }
    QString error() const { return m_error; }

private:
    QDomDocument m_document;
    QString m_error;
};

inline QString written(const QXmppStanza &stanza)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    stanza.toXml(&writer);
    return xml;
}

// Shared items read from a stanza have no owner; nothing takes the ones a
// manager emits here, so they are freed as they go by.
inline void releaseEmittedMedia(QXmppClientExtension *manager)
{
    if (auto *list = qobject_cast<xmpp::iq::MediaListManager *>(manager)) {
        QObject::connect(list, &xmpp::iq::MediaListManager::mediaListIqReceived, [](const xmpp::iq::MediaListIq &iq) {
            for (const orvel::media::MediaPtr &item : iq.mediaList())
                delete item.data();
        });
    } else if (auto *add = qobject_cast<xmpp::iq::AddMediaManager *>(manager)) {
        QObject::connect(add, &xmpp::iq::AddMediaManager::addMediaIqReceived,
                         [](const xmpp::iq::AddMediaIq &iq) { delete iq.media().data(); });
    }
}

inline QStringList claimants(const QDomElement &iq)
{
    QStringList names;
    for (const auto &manager : CastwellTest::createAllIqManagers()) {
        releaseEmittedMedia(manager.get());
        if (manager->handleStanza(iq))
            names << QString::fromLatin1(manager->metaObject()->className());
    }
    return names;
}

struct Case
{
    std::function<void()> run;
};

// Parse, check and write back; returns the parsed IQ for further checks.
template <typename Iq, typename Check>
void roundTrip(const QString &xml, const Check &check)
{
    const Stanza stanza(xml);
    QVERIFY2(stanza.error().isEmpty(), qPrintable(stanza.error()));
    QVERIFY2(Iq::recognise(stanza.iq()), "golden stanza not recognised");
    Iq parsed = Iq::forReceipt();
    parsed.parse(stanza.iq());
    check(parsed);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(written(parsed), xml);
}

// A received class: round trip, then exactly its manager claims the stanza
// and emits one copy carrying the same fields.
template <typename Iq, typename Manager, typename Check>
Case received(const QString &xml, void (Manager::*signal)(Iq), Check check)
{
    return {[=] {
        roundTrip<Iq>(xml, check);
        if (QTest::currentTestFailed())
            return;
        const Stanza stanza(xml);
        Manager manager;
        int emitted = 0;
        std::optional<Iq> copy;
        QObject::connect(&manager, signal, [&](Iq iq) {
            ++emitted;
            copy.emplace(iq);
        });
        QVERIFY(manager.handleStanza(stanza.iq()));
        QCOMPARE(emitted, 1);
        check(*copy);
        QCOMPARE(claimants(stanza.iq()), QStringList{QString::fromLatin1(Manager::staticMetaObject.className())});
    }};
}

// A class this client only sends: round trip, and no manager claims it.
template <typename Iq, typename Check>
Case sent(const QString &xml, Check check)
{
    return {[=] {
        roundTrip<Iq>(xml, check);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(claimants(Stanza(xml).iq()), QStringList());
    }};
}

// The written form with the construction time stamp replaced by "T".
inline QString withoutTs(QString xml)
{
    return xml.replace(QRegularExpression(QStringLiteral(" ts=\"-?[0-9]+\"")), QStringLiteral(" ts=\"T\""));
}

// Writing a freshly built (or set-up) IQ gives exactly this stanza; "ts" is
// the construction time and is compared as T.
template <typename Iq>
Case writes(std::function<Iq()> build, const QString &xml)
{
    return {[=] { QCOMPARE(withoutTs(written(build())), xml); }};
}

} // namespace IqGolden

Q_DECLARE_METATYPE(IqGolden::Case)
