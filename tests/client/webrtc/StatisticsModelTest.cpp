// The list the statistics window shows: the latest report of every track
// and direction, one row each, whatever order the reports come in.
#include "StatisticsModel.h"

#include "TestMain.h"

#include <QSignalSpy>

using orvel::StatisticsModel;

namespace {

// "track/sent|received/video|audio=report" for each row, in order.
QStringList rowsOf(const StatisticsModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        // The four-argument arg() fills every placeholder in one pass, so a report text that
        // itself contains "%1" would stay as it is.
        rows.append(QStringLiteral("%1/%2/%3=%4")
                        .arg(index.data(StatisticsModel::TrackRole).toString(),
                             index.data(StatisticsModel::SentRole).toBool() ? QStringLiteral("sent")
                                                                            : QStringLiteral("received"),
                             index.data(StatisticsModel::VideoRole).toBool() ? QStringLiteral("video")
                                                                             : QStringLiteral("audio"),
                             index.data(StatisticsModel::ReportRole).toString()));
    }
    return rows;
}

// The arguments of one setReport() call. There is no audio or video field: the model is given only
// the track name and the direction, and the expected rows check which kind it reports.
struct Report
{
    QString track;
    bool sent;
    QString text;
};

} // namespace

// QTest keeps table cells as QVariant, so the list needs a metatype. The macro specialises a Qt
// template and must stand at global scope, before addColumn() and QFETCH use the type.
Q_DECLARE_METATYPE(QList<Report>)

class StatisticsModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with the next one by the "_data" suffix and runs the test once per
    // table row; rename both together.
    void everyTrackAndDirectionHasItsRow_data();
    void everyTrackAndDirectionHasItsRow();
    void anUnchangedReportChangesNothing();
    void clearEmptiesTheList();
};

void StatisticsModelTest::everyTrackAndDirectionHasItsRow_data()
{
    QTest::addColumn<QList<Report>>("reports");
    QTest::addColumn<QStringList>("rows");
    // "screen" comes in both directions and keeps two rows. r1 arrives before s1 but is listed
    // after it, as sent rows precede received ones.
    QTest::newRow("sent audio and video, received video")
        << QList<Report>{{QStringLiteral("audio"), true, QStringLiteral("a1")},
                         {QStringLiteral("screen"), false, QStringLiteral("r1")},
                         {QStringLiteral("screen"), true, QStringLiteral("s1")}}
        << QStringList{QStringLiteral("audio/sent/audio=a1"), QStringLiteral("screen/sent/video=s1"),
                       QStringLiteral("screen/received/video=r1")};
    // The last report of a track replaces its row; the other rows stay.
    QTest::newRow("a newer report replaces its row only")
        << QList<Report>{{QStringLiteral("screen"), true, QStringLiteral("s1")},
                         {QStringLiteral("audio"), true, QStringLiteral("a1")},
                         {QStringLiteral("screen"), true, QStringLiteral("s2")}}
        << QStringList{QStringLiteral("audio/sent/audio=a1"), QStringLiteral("screen/sent/video=s2")};
    // Among sent rows audio goes before video: "l" arrives after "c" yet comes first. The received
    // audio stays last, so direction outranks kind.
    QTest::newRow("the computer's sound is audio, the camera video")
        << QList<Report>{{QStringLiteral("camera"), true, QStringLiteral("c")},
                         {QStringLiteral("audioloopback"), true, QStringLiteral("l")},
                         {QStringLiteral("audio"), false, QStringLiteral("m")}}
        << QStringList{QStringLiteral("audioloopback/sent/audio=l"), QStringLiteral("camera/sent/video=c"),
                       QStringLiteral("audio/received/audio=m")};
}

void StatisticsModelTest::everyTrackAndDirectionHasItsRow()
{
    QFETCH(QList<Report>, reports);
    QFETCH(QStringList, rows);
    StatisticsModel model;
    for (const Report &report : reports)
        model.setReport(report.track, report.sent, report.text);
    QCOMPARE(rowsOf(model), rows);
    // Read by property name, so a renamed or missing property gives 0 here and fails, as each
    // table case expects rows.
    QCOMPARE(model.property("count").toInt(), rows.size());
}

void StatisticsModelTest::anUnchangedReportChangesNothing()
{
    StatisticsModel model;
    model.setReport(QStringLiteral("screen"), true, QStringLiteral("s1"));
    // Attached after the first report, so the spy sees only the repeated s1, which must leave it
    // at 0, and then s2, which brings it to 1.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setReport(QStringLiteral("screen"), true, QStringLiteral("s1"));
    QCOMPARE(changed.count(), 0);
    model.setReport(QStringLiteral("screen"), true, QStringLiteral("s2"));
    QCOMPARE(changed.count(), 1);
}

void StatisticsModelTest::clearEmptiesTheList()
{
    StatisticsModel model;
    model.setReport(QStringLiteral("screen"), true, QStringLiteral("s1"));
    // Created once the row is in, so the count change from adding it is not recorded.
    QSignalSpy count(&model, &StatisticsModel::countChanged);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(count.count(), 1);
    // Clearing an already empty list must not signal again, so the total stays at 1.
    model.clear();
    QCOMPARE(count.count(), 1);
}

CASTWELL_TEST_MAIN(StatisticsModelTest)
#include "StatisticsModelTest.moc"
