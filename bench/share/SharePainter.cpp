// Paints the time-code screen that the senders of the screen-sharing
// comparison share, as a process of its own so that no sender owns it.
//   castwell-share-painter [--still S] [--flip S [--pages DIR]]
// Moving by default (60 repaints a second); --still S repaints once every S
// seconds; --flip S replaces a whole page of text by another every S seconds
// (--pages: and writes both pages to DIR for the far peer). Runs until
// terminated.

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
    const QCommandLineOption flipOption(QStringLiteral("flip"),
                                        QStringLiteral("Replace one page of text by another every this many seconds."),
                                        QStringLiteral("seconds"));
    const QCommandLineOption pagesOption(QStringLiteral("pages"),
                                         QStringLiteral("With --flip: write the pages to this folder."),
                                         QStringLiteral("folder"));
    parser.addOptions({stillOption, flipOption, pagesOption});
    parser.process(app);

    const bool flip = parser.isSet(flipOption);
    TimeCodeWindow window(flip ? parser.value(flipOption).toInt() : parser.value(stillOption).toInt());
    window.setFlag(Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    if (flip && !window.setPageFlip(parser.value(pagesOption))) {
        qWarning("castwell-share-painter: cannot write the pages to %s", qPrintable(parser.value(pagesOption)));
        return 1;
    }
    window.show();
    return app.exec();
}
