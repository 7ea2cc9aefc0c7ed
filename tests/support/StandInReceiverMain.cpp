// castwell-standin-receiver: the stand-in receiver as a program, for manual
// runs against the client. Prints its session id, then one line per frame.

#include "LogMasker.h"
#include "StandInReceiver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMetaEnum>
#include <QTextStream>

using CastwellTest::StandInReceiver;

namespace {

bool parseBehaviour(const QString &text, StandInReceiver::Behaviour *behaviour)
{
    const QMetaEnum meta = QMetaEnum::fromType<StandInReceiver::Behaviour>();
    bool ok = false;
    const int value = meta.keyToValue(text.toLatin1().constData(), &ok);
    if (ok)
        *behaviour = StandInReceiver::Behaviour(value);
    return ok;
}

QString behaviourNames()
{
    const QMetaEnum meta = QMetaEnum::fromType<StandInReceiver::Behaviour>();
    QStringList names;
    for (int i = 0; i < meta.keyCount(); ++i)
        names << QString::fromLatin1(meta.key(i));
    return names.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("castwell-standin-receiver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in meeting-room receiver on a secure WebSocket."));
    parser.addHelpOption();
    const QCommandLineOption addressOption(QStringLiteral("address"), QStringLiteral("Loopback address to listen on."),
                                           QStringLiteral("address"), QStringLiteral("127.0.0.2"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on."),
                                        QStringLiteral("port"), QString::number(StandInReceiver::DirectPort));
    const QCommandLineOption stateOption(QStringLiteral("state"),
                                         QStringLiteral("Answer state of local-subscription (ok, wrong_meeting_id, "
                                                        "wrong_credentials, wrong_flavour)."),
                                         QStringLiteral("state"), QStringLiteral("ok"));
    const QCommandLineOption behaviourOption(QStringLiteral("behaviour"),
                                             QStringLiteral("One of: %1.").arg(behaviourNames()),
                                             QStringLiteral("behaviour"), QStringLiteral("Answer"));
    parser.addOptions({addressOption, portOption, stateOption, behaviourOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QHostAddress address(parser.value(addressOption));
    if (address.isNull() || !address.isLoopback()) {
        err << "only loopback addresses are served: " << parser.value(addressOption) << Qt::endl;
        return 2;
    }
    bool portOk = false;
    const quint16 port = parser.value(portOption).toUShort(&portOk);
    StandInReceiver::Behaviour behaviour = StandInReceiver::Behaviour::Answer;
    if (!portOk || !parseBehaviour(parser.value(behaviourOption), &behaviour)) {
        err << "bad --port or --behaviour" << Qt::endl;
        return 2;
    }

    StandInReceiver receiver;
    receiver.setBehaviour(behaviour);
    receiver.setSubscriptionState(parser.value(stateOption));
    if (!receiver.listen(address, port)) {
        err << "cannot listen on " << address.toString() << ':' << port << ": " << receiver.errorString() << Qt::endl;
        return 1;
    }
    out << "listening on wss://" << address.toString() << ':' << receiver.port() << Qt::endl;
    if (receiver.port() == StandInReceiver::DirectPort)
        out << "session id " << receiver.sessionId() << Qt::endl;
    if (receiver.identity().isValid())
        out << "certificate SHA-256 " << receiver.identity().sha256Fingerprint() << Qt::endl;

    QObject::connect(&receiver, &StandInReceiver::clientConnected, [&out] { out << "client connected" << Qt::endl; });
    QObject::connect(&receiver, &StandInReceiver::clientDisconnected,
                     [&out] { out << "client disconnected" << Qt::endl; });
    QObject::connect(&receiver, &StandInReceiver::frameReceived, [&out](const QByteArray &frame) {
        // Frames carry teacher tokens; print them the way log lines are written.
        out << "frame " << orvel::LogMasker::mask(QString::fromUtf8(frame)) << Qt::endl;
    });
    return app.exec();
}
