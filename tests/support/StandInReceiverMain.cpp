// castwell-standin-receiver: the stand-in receiver as a program with a media
// engine of its own. By hand it prints its session id, then one line per
// frame; with --control it is driven by JSON lines on its standard input
// (StandInReceiverProcess.h lists the commands) and prints only replies.

#include "LogMasker.h"
#include "StandInReceiver.h"
#include "StandInReceiverCalls.h"
#include "StandInReceiverControl.h"
#include "StandInReceiverXmpp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <QMetaEnum>
#include <QTextStream>

#include <memory>

using CastwellTest::StandInReceiver;
using CastwellTest::StandInReceiverCalls;
using CastwellTest::StandInReceiverControl;
using CastwellTest::StandInReceiverXmpp;

namespace {

// Looks the text up among the enumerator names in the meta-object, so it must match one exactly,
// case included: "Answer" gives Behaviour::Answer, while "answer" makes keyToValue() report
// failure. On failure *behaviour keeps the value the caller gave it.
bool parseBehaviour(const QString &text, StandInReceiver::Behaviour *behaviour)
{
    const QMetaEnum meta = QMetaEnum::fromType<StandInReceiver::Behaviour>();
    bool ok = false;
    const int value = meta.keyToValue(text.toLatin1().constData(), &ok);
    if (ok)
        *behaviour = StandInReceiver::Behaviour(value);
    return ok;
}

// Reads the same meta-object as parseBehaviour(), so the help text lists the names that parse, and
// a new enumerator shows up in both with no edit here.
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
    const QCommandLineOption addressOption(QStringLiteral("address"),
                                           QStringLiteral("Loopback address to listen on (by hand: 127.0.0.2; with "
                                                          "--control: a free random 127.x.y.z)."),
                                           QStringLiteral("address"));
    // Option defaults are text, so the number is turned into a string here and parsed back below
    // along the same path as a typed one.
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on."),
                                        QStringLiteral("port"), QString::number(StandInReceiver::DirectPort));
    const QCommandLineOption stateOption(QStringLiteral("state"),
                                         QStringLiteral("Answer state of local-subscription (ok, wrong_meeting_id, "
                                                        "wrong_credentials, wrong_flavour)."),
                                         QStringLiteral("state"), QStringLiteral("ok"));
    // The default goes through parseBehaviour() too: if the enumerator Answer is renamed, this
    // string must follow, or a run without --behaviour ends with status 2.
    const QCommandLineOption behaviourOption(QStringLiteral("behaviour"),
                                             QStringLiteral("One of: %1.").arg(behaviourNames()),
                                             QStringLiteral("behaviour"), QStringLiteral("Answer"));
    const QCommandLineOption controlOption(QStringLiteral("control"),
                                           QStringLiteral("Read JSON commands on the standard input, one per line."));
    // Taking part over XMPP too: an account on a server at 127.0.0.1.
    const QCommandLineOption xmppPortOption(QStringLiteral("xmpp-port"), QStringLiteral("XMPP server port."),
                                            QStringLiteral("port"));
    const QCommandLineOption xmppDomainOption(QStringLiteral("xmpp-domain"), QStringLiteral("XMPP domain."),
                                              QStringLiteral("domain"));
    const QCommandLineOption xmppUserOption(QStringLiteral("xmpp-user"), QStringLiteral("XMPP user."),
                                            QStringLiteral("user"));
    const QCommandLineOption xmppPasswordOption(QStringLiteral("xmpp-password"), QStringLiteral("XMPP password."),
                                                QStringLiteral("password"));
    const QCommandLineOption xmppCaOption(QStringLiteral("xmpp-ca"),
                                          QStringLiteral("PEM file of the XMPP server's certificate to trust."),
                                          QStringLiteral("file"));
    parser.addOptions({addressOption, portOption, stateOption, behaviourOption, controlOption, xmppPortOption,
                       xmppDomainOption, xmppUserOption, xmppPasswordOption, xmppCaOption});
    // Handles --help and unknown options by ending the process itself, so the code below runs only
    // with options that parsed.
    parser.process(app);

    // Only the by-hand branch at the end writes to this stream. Errors go to the other one, which
    // keeps the standard output free for JSON under --control.
    QTextStream out(stdout);
    QTextStream err(stderr);
    const bool controlled = parser.isSet(controlOption);
    const QString addressText = parser.value(addressOption);
    const QHostAddress address(addressText.isEmpty() && !controlled ? QStringLiteral("127.0.0.2") : addressText);
    if (!addressText.isEmpty() && (address.isNull() || !address.isLoopback())) {
        err << "only loopback addresses are served: " << addressText << Qt::endl;
        return 2;
    }
    bool portOk = false;
    // toUShort() accepts 0 to 65535; "70000" or "abc" clears portOk. Status 2 stands for bad
    // arguments, status 1 for a failure while starting up.
    const quint16 port = parser.value(portOption).toUShort(&portOk);
    StandInReceiver::Behaviour behaviour = StandInReceiver::Behaviour::Answer;
    if (!portOk || !parseBehaviour(parser.value(behaviourOption), &behaviour)) {
        err << "bad --port or --behaviour" << Qt::endl;
        return 2;
    }

    QString engineError;
    if (!StandInReceiverCalls::startEngine(&engineError)) {
        err << engineError << Qt::endl;
        return 1;
    }

    StandInReceiver receiver;
    // Both settings are in place before the receiver listens, so they hold from the first client
    // on. Unlike the behaviour, the state is passed on as typed, with no check against the names
    // in the help text.
    receiver.setBehaviour(behaviour);
    receiver.setSubscriptionState(parser.value(stateOption));
    // The address can be null here only under --control without --address.
    const bool listening = address.isNull() ? receiver.listenOnFreeLoopback(port) : receiver.listen(address, port);
    if (!listening) {
        err << "cannot listen on " << (address.isNull() ? QStringLiteral("loopback") : address.toString()) << ':'
            << port << ": " << receiver.errorString() << Qt::endl;
        return 1;
    }
    // Destroyed before the engine's threads stop at exit.
    auto calls = std::make_unique<StandInReceiverCalls>(&receiver);

    // Declared after the receiver it is given, so an early return destroys it first. It stays null
    // without --xmpp-port, and the ready line then carries an empty JID.
    std::unique_ptr<StandInReceiverXmpp> xmpp;
    if (parser.isSet(xmppPortOption)) {
        xmpp = std::make_unique<StandInReceiverXmpp>(&receiver);
        QFile pem(parser.value(xmppCaOption));
        const QSslCertificate certificate = pem.open(QIODevice::ReadOnly) ? QSslCertificate(&pem) : QSslCertificate();
        const QJsonObject login{{QStringLiteral("xmppServer"), QStringLiteral("127.0.0.1")},
                                {QStringLiteral("xmppPort"), parser.value(xmppPortOption).toInt()},
                                {QStringLiteral("xmppNode"), parser.value(xmppUserOption)},
                                {QStringLiteral("xmppDomain"), parser.value(xmppDomainOption)},
                                {QStringLiteral("xmppResource"), QStringLiteral("display")},
                                {QStringLiteral("xmppPassword"), parser.value(xmppPasswordOption)}};
        // The login comes before the ready line because that line reports the JID. A test waiting
        // in StandInReceiverProcess::start() therefore waits for the login as well.
        const bool loggedIn = xmpp->login(login, certificate, 20000);
        if (!loggedIn) {
            err << "the XMPP login failed" << Qt::endl;
            return 1;
        }
    }

    int status = 0;
    if (controlled) {
        StandInReceiverControl control(&receiver, calls.get());
        // Queued because quit() has no effect until exec() runs: a standard input that closes
        // during start() would otherwise leave the program running. It also lets the code that
        // emits the signal finish before the loop ends.
        QObject::connect(&control, &StandInReceiverControl::quitRequested, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        // StandInReceiverProcess::start() reads these keys by name, so both sides must change
        // together. Address and port are asked of the receiver, since the command line may have
        // left the choice to it.
        control.start({{QStringLiteral("ready"), true},
                       {QStringLiteral("address"), receiver.address().toString()},
                       {QStringLiteral("port"), receiver.port()},
                       {QStringLiteral("sessionId"), receiver.sessionId()},
                       {QStringLiteral("sha256Fingerprint"), QString::fromLatin1(receiver.identity().sha256Fingerprint())},
                       {QStringLiteral("xmppJid"), xmpp ? xmpp->jid() : QString()}});
        status = app.exec();
    } else {
        out << "listening on wss://" << receiver.address().toString() << ':' << receiver.port() << Qt::endl;
        if (receiver.port() == StandInReceiver::DirectPort)
            out << "session id " << receiver.sessionId() << Qt::endl;
        if (receiver.identity().isValid())
            out << "certificate SHA-256 " << receiver.identity().sha256Fingerprint() << Qt::endl;

        // The lambdas hold a reference to the stream, which is declared before the receiver and so
        // outlives it; a disconnect signalled during close() below can still be printed.
        QObject::connect(&receiver, &StandInReceiver::clientConnected, [&out] { out << "client connected" << Qt::endl; });
        QObject::connect(&receiver, &StandInReceiver::clientDisconnected,
                         [&out] { out << "client disconnected" << Qt::endl; });
        QObject::connect(&receiver, &StandInReceiver::frameReceived, [&out](const QByteArray &frame) {
            // Frames carry teacher tokens; print them the way log lines are written.
            out << "frame " << orvel::LogMasker::mask(QString::fromUtf8(frame)) << Qt::endl;
        });
        status = app.exec();
    }
    // Both objects were given a pointer to the receiver, so they go first, while it is still open,
    // and only then is it closed.
    xmpp.reset();
    calls.reset();
    receiver.close();
    return status;
}
