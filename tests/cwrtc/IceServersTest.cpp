/*
 * Checks how IceServers builds its entries from the add calls, which credentials each entry
 * receives, and that a whole set survives a queued signal. The table test builds its sets in the
 * data function and compares them field by field with lists written by hand. The other two tests
 * build their own sets, because there the order of the calls or the way of delivery is what
 * matters.
 */
#include <cwrtc/IceServers.h>

#include "TestMain.h"

using cwrtc::IceServer;
using cwrtc::IceServers;

// Test table cells are stored by meta type; this makes the vector usable in addColumn and QFETCH.
Q_DECLARE_METATYPE(std::vector<cwrtc::IceServer>)

class IceServersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entriesFollowTheCalls_data();
    void entriesFollowTheCalls();
    void turnEntryKeepsCredentialsOfItsTime();
    void travelsThroughQueuedSignal();
};

// Each row builds a set through the public calls and names the entries it must hold.
void IceServersTest::entriesFollowTheCalls_data()
{
    QTest::addColumn<IceServers>("servers");
    QTest::addColumn<std::vector<IceServer>>("expected");

    const QVector<QString> stunA{QStringLiteral("stun:a.example:3478")};
    const QVector<QString> stunB{QStringLiteral("stun:b.example:3478"), QStringLiteral("stun:c.example:19302")};
    const QVector<QString> turn{QStringLiteral("turn:t.example:3478?transport=udp"),
                                QStringLiteral("turns:t.example:5349?transport=tcp")};

    QTest::newRow("empty") << IceServers() << std::vector<IceServer>{};

    // There is one entry per call, not per URL: the calls bring three URLs together, yet two
    // entries are expected.
    IceServers twoStun;
    twoStun.addStunServer(stunA);
    twoStun.addStunServer(stunB);
    QTest::newRow("two stun calls give two entries, urls in order")
        << twoStun
        << std::vector<IceServer>{{QStringList(stunA.cbegin(), stunA.cend()), {}, {}},
                                  {QStringList(stunB.cbegin(), stunB.cend()), {}, {}}};

    // The credentials are set before either add call, so an empty STUN entry cannot be explained
    // by their coming too late.
    IceServers stunAndTurn;
    stunAndTurn.setUsername(QStringLiteral("1700000000:user"));
    stunAndTurn.setPassword(QStringLiteral("s3cr3t"));
    stunAndTurn.addStunServer(stunA);
    stunAndTurn.addTurnServer(turn);
    QTest::newRow("stun has no credentials even when they are set")
        << stunAndTurn
        << std::vector<IceServer>{{QStringList(stunA.cbegin(), stunA.cend()), {}, {}},
                                  {QStringList(turn.cbegin(), turn.cend()), QStringLiteral("1700000000:user"),
                                   QStringLiteral("s3cr3t")}};

    // The two letters lie outside ASCII, so a conversion through it would lose them. No password
    // is set, and the entry's must stay empty.
    IceServers utf8;
    utf8.setUsername(QStringLiteral("n\u00e4me"));
    utf8.addTurnServer({QStringLiteral("turn:\u00fc.example")});
    QTest::newRow("non-ASCII text kept")
        << utf8 << std::vector<IceServer>{{{QStringLiteral("turn:\u00fc.example")}, QStringLiteral("n\u00e4me"), {}}};
}

void IceServersTest::entriesFollowTheCalls()
{
    QFETCH(IceServers, servers);
    QFETCH(std::vector<IceServer>, expected);
    // QCOMPARE leaves the function on a mismatch, so the loop cannot index past the end of a
    // shorter result.
    QCOMPARE(servers.servers().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(servers.servers()[i].urls, expected[i].urls);
        QCOMPARE(servers.servers()[i].username, expected[i].username);
        QCOMPARE(servers.servers()[i].password, expected[i].password);
    }
}

// addTurnServer copies the credentials of the moment into its entry. Setting them later changes
// entries added afterwards and leaves the earlier one empty.
void IceServersTest::turnEntryKeepsCredentialsOfItsTime()
{
    IceServers servers;
    servers.addTurnServer({QStringLiteral("turn:early.example")});
    servers.setUsername(QStringLiteral("late-user"));
    servers.setPassword(QStringLiteral("late-pass"));
    servers.addTurnServer({QStringLiteral("turn:late.example")});

    QCOMPARE(servers.servers().size(), size_t(2));
    QVERIFY(servers.servers()[0].username.isEmpty());
    QVERIFY(servers.servers()[0].password.isEmpty());
    QCOMPARE(servers.servers()[1].username, QStringLiteral("late-user"));
    QCOMPARE(servers.servers()[1].password, QStringLiteral("late-pass"));
}

class IceServersSender : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void ready(cwrtc::IceServers servers);
};

// The credential client hands the set on through a signal, possibly queued.
void IceServersTest::travelsThroughQueuedSignal()
{
    IceServersSender sender;
    IceServers received;
    // Queued explicitly: sender and receiver share a thread, so an automatic connection would call
    // the lambda at once, without Qt having to copy the argument.
    connect(&sender, &IceServersSender::ready, this, [&](const IceServers &servers) { received = servers; },
            Qt::QueuedConnection);

    IceServers sent;
    sent.setUsername(QStringLiteral("u"));
    sent.setPassword(QStringLiteral("p"));
    sent.addTurnServer({QStringLiteral("turn:x.example")});
    Q_EMIT sender.ready(sent);
    // Nothing is received until the event loop runs, which this macro sees to while it waits.
    QTRY_COMPARE(received.servers().size(), size_t(1));
    QCOMPARE(received.servers()[0], sent.servers()[0]);
    // The set's own user name must travel as well, not only the copy in the entry.
    QCOMPARE(received.username(), QStringLiteral("u"));
}

CASTWELL_TEST_MAIN(IceServersTest)
#include "IceServersTest.moc"
