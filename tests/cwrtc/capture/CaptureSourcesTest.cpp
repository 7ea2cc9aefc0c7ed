// Capture-source discovery against the test run's X server, and the model
// the source dialog shows.

#include <cwrtc/CaptureSourcesManager.h>
#include <cwrtc/CaptureSourcesModel.h>

#include "TestX11Window.h"
#include "WebRTCCore.h"

#include "PrivateXServer.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QSignalSpy>

using cwrtc::CaptureSource;
using cwrtc::CaptureSourcesManager;
using cwrtc::CaptureSourcesModel;
using CaptureTest::TestX11Window;

namespace {

constexpr int kWaitMs = 8000;

// Files announced sources into one model per kind, as the application does.
struct Dialog
{
    CaptureSourcesModel screens;
    CaptureSourcesModel windows;

    explicit Dialog(CaptureSourcesManager &manager)
    {
        // With screens as the context object, the handler runs in the thread that screens lives
        // in, even if the manager emits from its own thread. Both models are then changed by one
        // thread, and the connection ends when screens is destroyed.
        QObject::connect(&manager, &CaptureSourcesManager::sourceChanged, &screens,
                         [this](const QSharedPointer<CaptureSource> &source, bool isAdded) {
                             // Any type other than WINDOW goes to screens.
                             CaptureSourcesModel &model =
                                 source->sourceType() == CaptureSource::WINDOW ? windows : screens;
                             isAdded ? model.addSource(source) : model.removeSource(source);
                         });
        QObject::connect(&manager, &CaptureSourcesManager::updateTitle, &screens,
                         [this](const QSharedPointer<CaptureSource> &source) {
                             (source->sourceType() == CaptureSource::WINDOW ? windows : screens).updateTitle(source);
                         });
    }

    // The first window row with exactly this title, or -1. Screens are not searched.
    int rowOf(const QString &title) const
    {
        for (int row = 0; row < windows.count(); ++row) {
            if (windows.title(row) == title)
                return row;
        }
        return -1;
    }
};

// Each call makes a separate object, even for the same id and title, which the removal test relies
// on. The type is left at its default.
QSharedPointer<CaptureSource> makeSource(int id, const QString &title)
{
    QSharedPointer<CaptureSource> source(new CaptureSource);
    source->setId(id);
    source->setTitle(title);
    return source;
}

} // namespace

class CaptureSourcesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void discoveryFollowsScreensAndWindows();
    void stopThenStartAnnouncesEverySourceAgain();
    void outOfRangeRowsGiveDefaults_data();
    void outOfRangeRowsGiveDefaults();
    void onlyTheTitleCanBeSet();
};

void CaptureSourcesTest::initTestCase()
{
    cwrtc::WebRTCCore::instance()->init();
    QCOMPARE(cwrtc::WebRTCCore::instance()->status(), cwrtc::WebRTCCore::Initialized);
}

void CaptureSourcesTest::discoveryFollowsScreensAndWindows()
{
    // The title is how the test finds its own window among any others, so it should be one that no
    // other window has.
    TestX11Window window(QRect(50, 50, 256, 192), QColor(0, 200, 0), QStringLiteral("green report"));
    QVERIFY(window.isValid());
    // Declared before dialog, so the dialog and its connections go first and no handler is left
    // that refers to it.
    CaptureSourcesManager manager;
    Dialog dialog(manager);
    manager.start();

    // Sources are announced while the manager runs and reach the models through the event loop, so
    // the test polls instead of checking at once.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.screens.count() >= 1 && dialog.rowOf(QStringLiteral("green report")) >= 0,
                             kWaitMs);
    QCOMPARE(dialog.screens.title(0), QStringLiteral("Screen 1"));
    QCOMPARE(dialog.screens.sourcetype(0), int(CaptureSource::SCREEN));
    const int row = dialog.rowOf(QStringLiteral("green report"));
    CaptureSource *found = dialog.windows.sourceAt(row);
    QCOMPARE(found->id(), int(window.id()));
    // The model and the tests use the source in this thread, so it must belong here and not to the
    // thread that discovered it.
    QCOMPARE(found->thread(), QThread::currentThread());
    // Live thumbnails at the preview size: the window's aspect kept in 128 x 96.
    auto *thumbnail = qobject_cast<vidrel::QTVideoSource *>(dialog.windows.snapshot(row));
    QVERIFY(thumbnail);
    QTRY_VERIFY_WITH_TIMEOUT(thumbnail->frame() != nullptr, kWaitMs);
    // 256 x 192 scaled by one half.
    QCOMPARE(QSize(thumbnail->frame()->width(), thumbnail->frame()->height()), QSize(128, 96));
    auto *screenThumbnail = qobject_cast<vidrel::QTVideoSource *>(dialog.screens.snapshot(0));
    QTRY_VERIFY_WITH_TIMEOUT(screenThumbnail->frame() != nullptr, kWaitMs);

    // A new title keeps the row and its thumbnail.
    QSignalSpy changed(&dialog.windows, &CaptureSourcesModel::dataChanged);
    window.setTitle(QStringLiteral("green report, page 2"));
    // found still points to the object announced first, so this passes only if the title changes
    // in place and no new source replaces it.
    QTRY_COMPARE_WITH_TIMEOUT(found->title(), QStringLiteral("green report, page 2"), kWaitMs);
    QCOMPARE(dialog.windows.sourceAt(row), found);
    QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), kWaitMs);
    // The third argument of dataChanged lists the changed roles. Only the title may be in it, so
    // that a view has no reason to reload the thumbnail.
    QCOMPARE(changed.first().at(2).value<QVector<int>>(), QVector<int>{CaptureSourcesModel::TitleRole});
    QCOMPARE(dialog.windows.snapshot(row), thumbnail);

    // A window that closes is gone within about a second.
    const int windows = dialog.windows.count();
    // Exactly one row must go, and the 3 second limit is tighter than the other waits because a
    // closed window should vanish quickly.
    window.close();
    QTRY_COMPARE_WITH_TIMEOUT(dialog.windows.count(), windows - 1, 3000);
    QCOMPARE(dialog.rowOf(QStringLiteral("green report, page 2")), -1);

    // Stopping has to announce the removal of every source, which empties both models through the
    // event loop.
    manager.stop();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.screens.count() == 0 && dialog.windows.count() == 0, kWaitMs);
}

void CaptureSourcesTest::stopThenStartAnnouncesEverySourceAgain()
{
    CaptureSourcesManager manager;
    Dialog dialog(manager);
    manager.start();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.screens.count() == 1, kWaitMs);
    // Started again at once, while the first run is still ending: it runs.
    manager.stop();
    manager.start();
    // This can pass at once on the row left from the first run, so it does not yet prove that the
    // restart worked.
    QTRY_VERIFY_WITH_TIMEOUT(manager.isRunning() && dialog.screens.count() == 1, kWaitMs);
    // Late removals from the first run, or a second announcement of the same screen, would show up
    // during this pause. The count must still be 1 afterwards, neither 0 nor 2.
    QTest::qWait(1500);
    QCOMPARE(dialog.screens.count(), 1);
    QVERIFY(manager.isRunning());
    manager.stop();
    // Waits for the thread to finish but runs no event loop meanwhile, so removals still queued
    // arrive only during the polling below.
    QVERIFY(manager.wait(kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.screens.count(), 0, kWaitMs);
}

// The model under test has rows 0 to 2, so 3 is the first row past the end, 5 lies well beyond it
// and -1 comes before the start.
void CaptureSourcesTest::outOfRangeRowsGiveDefaults_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("past the end") << 5;
    QTest::newRow("negative") << -1;
    QTest::newRow("just past") << 3;
}

void CaptureSourcesTest::outOfRangeRowsGiveDefaults()
{
    QFETCH(int, row);
    CaptureSourcesModel model;
    // The ids 10 to 12 differ from the row numbers, so an id cannot be mistaken for a row.
    for (int i = 0; i < 3; ++i)
        model.addSource(makeSource(i + 10, QStringLiteral("window %1").arg(i)));
    QCOMPARE(model.count(), 3);
    QCOMPARE(model.id(row), -1);
    QCOMPARE(model.title(row), QString());
    QCOMPARE(model.snapshot(row), nullptr);
    QCOMPARE(model.sourcetype(row), int(CaptureSource::UNKNOWN));
    QCOMPARE(model.sourceAt(row), nullptr);
    // index gives an invalid index for such a row, and data must answer it with an empty QVariant.
    QVERIFY(!model.data(model.index(row), CaptureSourcesModel::TitleRole).isValid());
}

void CaptureSourcesTest::onlyTheTitleCanBeSet()
{
    CaptureSourcesModel model;
    const auto first = makeSource(7, QStringLiteral("first"));
    const auto second = makeSource(8, QStringLiteral("second"));
    model.addSource(first);
    model.addSource(second);
    QCOMPARE(model.roleNames().value(CaptureSourcesModel::TitleRole), QByteArray("title"));
    QCOMPARE(model.roleNames().value(CaptureSourcesModel::SourceTypeRole), QByteArray("sourcetype"));

    QSignalSpy changed(&model, &CaptureSourcesModel::dataChanged);
    // Setting another role on an existing row returns true and emits dataChanged, yet the id stays
    // 8. The object is read directly, since the model shares it with the test.
    QVERIFY(model.setData(model.index(1), 99, CaptureSourcesModel::IdRole));
    QCOMPARE(second->id(), 8);
    QCOMPARE(changed.size(), 1);
    QVERIFY(model.setData(model.index(1), QStringLiteral("renamed"), CaptureSourcesModel::TitleRole));
    QCOMPARE(model.data(model.index(1), CaptureSourcesModel::TitleRole).toString(), QStringLiteral("renamed"));
    // The model has two rows, so row 4 does not exist and the call must return false.
    QVERIFY(!model.setData(model.index(4), QStringLiteral("nowhere"), CaptureSourcesModel::TitleRole));

    // Removal goes by identity, not by equal contents.
    QSignalSpy count(&model, &CaptureSourcesModel::countChanged);
    // Same id and title as first but another object, so nothing is removed and the count stays at
    // 2.
    model.removeSource(makeSource(7, QStringLiteral("first")));
    QCOMPARE(model.count(), 2);
    model.removeSource(first);
    QCOMPARE(model.count(), 1);
    // The renamed source was in row 1 and moves up to row 0 once first is gone.
    QCOMPARE(model.title(0), QStringLiteral("renamed"));
    // One signal for the one real removal; the attempt that removed nothing must stay silent.
    QCOMPARE(count.size(), 1);
}

int main(int argc, char *argv[])
{
    // Must come before runTest, because QGuiApplication connects to the display when it is
    // constructed.
    CaptureTest::startPrivateXServer();
    return CastwellTest::runTest<QGuiApplication, CaptureSourcesTest>(argc, argv);
}

#include "CaptureSourcesTest.moc"
