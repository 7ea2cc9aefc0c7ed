/*
 * Checks the exact schema URI and JSON text that context and event objects produce. The _data
 * methods build objects and turn them into strings as they add rows, and contextJson() compares
 * the strings with the expected ones for both tables. The comparison is textual, so key order,
 * spacing and number format all count. Rows without a URI leave both URI columns null and so check
 * the data alone. A last test covers copied contexts, which the tables do not reach.
 */
#include "contexts/AppInfo.h"
#include "contexts/BaseContext.h"
#include "contexts/BcastStream.h"
#include "contexts/BcastUser.h"
#include "contexts/DeviceInfo.h"
#include "contexts/DisplayInfo.h"
#include "contexts/KavoraAppInfo.h"
#include "contexts/KavoraUser.h"
#include "contexts/Meeting.h"
#include "contexts/OsInfo.h"
#include "contexts/Stream.h"
#include "events/ActionEvent.h"
#include "events/CloseConnectionEvent.h"
#include "events/CloseDocEvent.h"
#include "events/DurationEvent.h"
#include "events/ErrorInfo.h"
#include "events/PaintEvent.h"
#include "events/SaveDocEvent.h"
#include "events/StreamEvent.h"
#include "events/UserRegisteredEvent.h"
#include "events/ViewEvent.h"

#include "TestMain.h"

// The JSON model as the collector receives it: each object's schema URI and
// its data serialised the way the tracker serialises it (keys sorted).
class SchemaJsonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a test with the method of the same name plus _data and runs it once for each
    // row added there.
    void contextJson_data();
    void contextJson();
    void eventJson_data();
    void eventJson();
    void copiedContextKeepsSchemaAndData();
};

namespace {

// Takes the object through its base class and stores its strings at once, so a temporary passed by
// the caller need not outlive the call. The order of the streamed values must match the columns
// set up in addColumns().
void addRow(const char *name, const schemas::BaseSchema &object, const char *uri, const char *json)
{
    QTest::newRow(name) << QString::fromStdString(object.get_schema()) << QString::fromStdString(object.to_json().dump())
                        << QString::fromUtf8(uri) << QString::fromUtf8(json);
}

// Both tables share these columns, which is what lets eventJson() reuse the body of contextJson().
// The names must match the QFETCH names there.
void addColumns()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("expectedUri");
    QTest::addColumn<QString>("expectedJson");
}

} // namespace

void SchemaJsonTest::contextJson_data()
{
    addColumns();
    // The arguments are flavour, version and revision, while the output is sorted by key, so the
    // third argument is printed before the second.
    addRow("app info", contexts::AppInfo("vanilla", "2.35.3", "37032"),
           "iglu:com.tessaro.common/ctx-app-info/jsonschema/1-0-0",
           R"({"flavour":"vanilla","revision":"37032","version":"2.35.3"})");
    // The first argument is the type and the second the platform. The name ctx-app-info is the
    // same as in the row above, and the vendor part alone tells the two schemas apart.
    addRow("kavora app info shares the name, not the vendor", contexts::KavoraAppInfo("client-windows", "linux"),
           "iglu:com.tessaro.kavora/ctx-app-info/jsonschema/1-0-0", R"({"platform":"linux","type":"client-windows"})");
    // Vendor comes first in the constructor but second in the sorted output.
    addRow("device info", contexts::DeviceInfo("Tuxedo", "InfinityBook"),
           "iglu:com.tessaro.common/ctx-device-info/jsonschema/1-0-0", R"({"model":"InfinityBook","vendor":"Tuxedo"})");
    addRow("display info", contexts::DisplayInfo("1920x1080"), "iglu:com.tessaro.common/ctx-display-info/jsonschema/1-0-0",
           R"({"window_size":"1920x1080"})");
    // The arguments run name, version, version_name, platform_type, platform_vendor, theme,
    // timezone. The two raw strings join into one literal, so a space added at the seam would fail
    // the comparison.
    addRow("os info prints its keys sorted",
           contexts::OsInfo("Linux", "12", "bookworm", "desktop", "Debian", "dark", "Europe/Berlin"),
           "iglu:com.tessaro.common/ctx-os-info/jsonschema/1-0-0",
           R"({"name":"Linux","platform_type":"desktop","platform_vendor":"Debian","theme":"dark",)"
           R"("timezone":"Europe/Berlin","version":"12","version_name":"bookworm"})");
    // The id consists of digits but is passed as text, so it has to stay a quoted string in the
    // output.
    addRow("meeting with mixed flags", contexts::Meeting("123456", true, false, true, "classroom", false),
           "iglu:com.tessaro.kavora/ctx-meeting/jsonschema/1-0-0",
           R"({"floating_id":false,"id":"123456","kind":"classroom","lobby":true,"local":false,"moderator":true})");
    addRow("stream", contexts::Stream("screen-1", true, false, "high", true, false, "webrtc"),
           "iglu:com.tessaro.kavora/ctx-stream/jsonschema/1-0-0",
           R"({"audio":true,"back_control":true,"extra_fps":false,"id":"screen-1","mute_on_sharing":false,)"
           R"("protocol":"webrtc","quality":"high"})");
    addRow("kavora user", contexts::KavoraUser("u-42"), "iglu:com.tessaro.kavora/ctx-user/jsonschema/1-0-0",
           R"({"id":"u-42"})");
    // Constructor order (id, sync, plan, quality, fps, capacity) differs from
    // the declaration order: quality and capacity must not trade places.
    addRow("broadcast user keeps each argument in its key", contexts::BcastUser("b-7", true, "pro", "hd", 30, "50"),
           "iglu:com.tessaro.broadcast/ctx-user/jsonschema/1-0-0",
           R"({"fps":30,"id":"b-7","plan_type":"pro","quality":"hd","sync_with_google":true,"users_capacity":"50"})");
    // Falsy values are written too: -1 appears as a bare number, false as false and the empty
    // texts as "".
    addRow("negative fps stays an integer", contexts::BcastUser("", false, "", "", -1, ""),
           "iglu:com.tessaro.broadcast/ctx-user/jsonschema/1-0-0",
           R"({"fps":-1,"id":"","plan_type":"","quality":"","sync_with_google":false,"users_capacity":""})");
    {
        // Passes null strings for both the actual and the expected URI, so the URI comparison
        // holds trivially and this row checks the data.
        const contexts::BcastStream stream("s-1", "live");
        QTest::newRow("broadcast stream") << QString() << QString::fromStdString(stream.to_json().dump()) << QString()
                                          << QStringLiteral(R"({"id":"s-1","kind":"live"})");
    }
    // Contexts keep keys with empty values, unlike the paint event in the other table, which drops
    // them.
    addRow("empty strings are written", contexts::AppInfo("", "", ""),
           "iglu:com.tessaro.common/ctx-app-info/jsonschema/1-0-0", R"({"flavour":"","revision":"","version":""})");
    // The base class puts vendor, name and version into the URI, but its data is the fixed pair
    // "id": "id".
    addRow("base context is a placeholder whatever it holds",
           contexts::BaseContext("com.example", "ctx-anything", "2-1-0"),
           "iglu:com.example/ctx-anything/jsonschema/2-1-0", R"({"id":"id"})");
    // The URI is "iglu:", vendor, "/", name, "/jsonschema/" and version. With all three parts
    // empty this leaves "iglu:" + "/" + "/jsonschema/", hence the double slash.
    addRow("empty schema parts give empty segments", contexts::BaseContext("", "", ""), "iglu://jsonschema/",
           R"({"id":"id"})");
    addRow("text passes through unescaped as UTF-8", contexts::DeviceInfo("Gr\xC3\xBC" "n \"&\" Co", "\xE2\x9C\x93"),
           "iglu:com.tessaro.common/ctx-device-info/jsonschema/1-0-0",
           "{\"model\":\"\xE2\x9C\x93\",\"vendor\":\"Gr\xC3\xBCn \\\"&\\\" Co\"}");
}

void SchemaJsonTest::contextJson()
{
    QFETCH(QString, uri);
    QFETCH(QString, json);
    QFETCH(QString, expectedUri);
    QFETCH(QString, expectedJson);
    // A failing QCOMPARE leaves the method, so when the URI differs the JSON is not compared for
    // that row.
    QCOMPARE(uri, expectedUri);
    QCOMPARE(json, expectedJson);
}

void SchemaJsonTest::eventJson_data()
{
    addColumns();
    addRow("action", events::ActionEvent("client-start"), "iglu:com.tessaro.common/action/jsonschema/1-0-0",
           R"({"id":"client-start"})");
    addRow("duration of 42 minutes", events::DurationEvent("client-meeting-duration", 0, 42, 0),
           "iglu:com.tessaro.common/duration/jsonschema/1-0-0",
           R"({"hours":0,"id":"client-meeting-duration","mins":42,"secs":0})");
    // Three different numbers show which argument lands in which key: hours 1, mins 2, secs 3.
    // With equal values a swap would go unnoticed.
    addRow("duration keeps each unit", events::DurationEvent("d", 1, 2, 3), "iglu:com.tessaro.common/duration/jsonschema/1-0-0",
           R"({"hours":1,"id":"d","mins":2,"secs":3})");
    addRow("action with an empty id", events::ActionEvent(""), "iglu:com.tessaro.common/action/jsonschema/1-0-0",
           R"({"id":""})");

    // Adds a row for the data alone. Both URI columns get a null string, so the URI comparison in
    // the shared body passes.
    const auto addData = [](const char *name, const events::BaseEvent &event, const char *json) {
        QTest::newRow(name) << QString() << QString::fromStdString(event.to_json().dump()) << QString()
                            << QString::fromUtf8(json);
    };
    // Of the four arguments the first alone reaches the data. The others do not appear in the
    // JSON.
    addData("base event", events::BaseEvent("e", "v", "n", "1-0-0"), R"({"id":"e"})");
    addData("view", events::ViewEvent("settings"), R"({"id":"settings"})");
    addData("stream", events::StreamEvent("s"), R"({"id":"s"})");
    addData("close connection", events::CloseConnectionEvent("c", true), R"({"id":"c","safely":true})");
    addData("close document", events::CloseDocEvent("c", "discard"), R"({"close_opt":"discard","id":"c"})");
    addData("error info", events::ErrorInfo("e", "timeout"), R"({"error":"timeout","id":"e"})");
    // An empty pen or colour means "not given" and its key is left out. The four paint rows go
    // through each combination, so a change that writes "pen": "" fails here.
    addData("paint without pen and colour", events::PaintEvent("p", "", ""), R"({"id":"p"})");
    addData("paint with only a colour", events::PaintEvent("p", "", "#ff0000"), R"({"color":"#ff0000","id":"p"})");
    addData("paint with only a pen", events::PaintEvent("p", "marker", ""), R"({"id":"p","pen":"marker"})");
    addData("paint with both", events::PaintEvent("p", "marker", "#00ff00"),
            R"({"color":"#00ff00","id":"p","pen":"marker"})");
    addData("save document", events::SaveDocEvent("s", false), R"({"id":"s","using_default_name":false})");
    addData("user registered", events::UserRegisteredEvent("u", "broadcast"), R"({"id":"u","product":"broadcast"})");
}

void SchemaJsonTest::eventJson()
{
    // QFETCH reads from the row now running, whichever method calls it, so the shared body sees
    // the event rows here.
    contextJson();
}

void SchemaJsonTest::copiedContextKeepsSchemaAndData()
{
    // Starts with another size, so the comparison below can succeed only if the assignment
    // replaced the data.
    contexts::DisplayInfo display("800x600");
    const contexts::DisplayInfo other("3840x2160");
    display = other;
    QCOMPARE(display.get_schema(), std::string("iglu:com.tessaro.common/ctx-display-info/jsonschema/1-0-0"));
    QCOMPARE(display.to_json().dump(), std::string(R"({"window_size":"3840x2160"})"));

    const contexts::OsInfo copy(contexts::OsInfo("Linux", "12", "", "", "", "", ""));
    QCOMPARE(copy.get_schema(), std::string("iglu:com.tessaro.common/ctx-os-info/jsonschema/1-0-0"));
    // value() returns "missing" when the key is absent. Getting an empty string therefore proves
    // that the key is there with an empty value.
    QCOMPARE(copy.to_json().value("version_name", std::string("missing")), std::string());
}

// The .moc include below is needed because a class with Q_OBJECT is defined in this .cpp.
CASTWELL_TEST_MAIN(SchemaJsonTest)

#include "SchemaJsonTest.moc"
