// Paints the time-code screen that the senders of the screen-sharing
// comparison share, as a process of its own so that no sender owns it.
//   castwell-share-painter [--still S]
// Moving by default (60 repaints a second); --still S repaints once every S
// seconds. Runs until terminated.

#include "TimeCodeWindow.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Paints a moving time code over the whole screen."));
    parser.addHelpOption();
    const QCommandLineOption stillOption(QStringLiteral("still"),
                                         QStringLiteral("Repaint only once every this many seconds."),
                                         QStringLiteral("seconds"), QStringLiteral("0"));
    parser.addOption(stillOption);
    parser.process(app);

    TimeCodeWindow window(parser.value(stillOption).toInt());
    window.setFlag(Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return app.exec();
}
