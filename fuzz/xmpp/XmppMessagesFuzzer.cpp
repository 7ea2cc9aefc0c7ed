// Feeds arbitrary XML, as a stanza arriving on the XMPP stream, to every
// stanza manager of the XMPP client and on, through the client's signals, to
// the client's messenger, which turns each IQ into the JSON message the
// meeting layer reads.
// The messenger knows the receiver as kavora-42@rooms.example/receiver, so
// stanzas from that address take the receiver's paths. What it sends back
// (acknowledgements) is only counted.
//
// Beyond not failing it checks that a stanza becomes at most one message,
// that every message names its subject, and that at most one stanza (the
// acknowledgement) answers it.
#include "XMPPClientMessenger.h"
#include "XmppIqCatalogue.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QSignalSpy>

#include <cstdio>
#include <cstdlib>

namespace {

const QString receiverAddress = QStringLiteral("kavora-42@rooms.example/receiver");

void require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

// The messenger of a meeting whose receiver is known, its stanzas counted
// instead of sent.
class CountingMessenger : public orvel::XMPPClientMessenger
{
public:
    CountingMessenger()
    {
        setReceiverJid(receiverAddress);
        makeKavoraSignalingConnections();
    }

    int sent = 0;

protected:
    bool deliver(const QXmppStanza &) override
    {
        ++sent;
        return true;
    }
};

// Each manager's signals reach the XMPP client's signals of the same
// signature. The client's own wiring passes on some kinds only for some IQ
// types; here every type reaches the messenger, which must read them all.
void relay(QObject &manager, QObject &client)
{
    const QMetaObject &managerMeta = *manager.metaObject();
    const QMetaObject &clientMeta = *client.metaObject();
    for (int i = managerMeta.methodOffset(); i < managerMeta.methodCount(); ++i) {
        const QMetaMethod signal = managerMeta.method(i);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        const int index = clientMeta.indexOfSignal(signal.methodSignature().constData());
        if (index >= 0)
            QObject::connect(&manager, signal, &client, clientMeta.method(index));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(quiet);
    static QCoreApplication application(*argc, *argv);
    Q_UNUSED(application)
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(QByteArray(reinterpret_cast<const char *>(data), int(size)), true))
        return 0;
    const QDomElement stanza = document.documentElement();

    static CountingMessenger messenger;
    static const auto managers = [] {
        auto all = CastwellTest::createAllIqManagers();
        for (const auto &manager : all)
            relay(*manager, *messenger.xmppClient());
        return all;
    }();

    QSignalSpy received(&messenger, &orvel::MessengerInterface::received);
    messenger.sent = 0;
    for (const auto &manager : managers)
        manager->handleStanza(stanza);
    require(received.count() <= 1, "a stanza becomes at most one message");
    for (const QList<QVariant> &arguments : qAsConst(received)) {
        const QJsonObject message = arguments.at(0).toJsonValue().toObject();
        require(!message.value(QStringLiteral("subject")).toString().isEmpty(), "a message names its subject");
    }
    require(messenger.sent <= 1, "at most one stanza answers a stanza");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
