/*
 * Gives the strings and numbers on which the code that builds events and the code that posts them
 * must agree. Contexts and the event each have two field names, plain and Base64; Tracker::track
 * fills one of the two, as TrackerSettings::base64 says.
 */
#pragma once

#include <cstddef>

// Keywords of the collector's tracker protocol and the settings this library
// posts with. Shared by the tracker, emitter and client session.
namespace snowplow {

inline constexpr char kTrackerVersion[] = "cpp-1.0.0";
inline constexpr char kPostPath[] = "/cwt/sp";
inline constexpr char kGetPath[] = "/i";
// The value alone: HttpPoster::post puts the header name in front.
inline constexpr char kPostContentType[] = "application/json; charset=utf-8";
// The Emitter constructor takes its batch size as an int, so keep this within that range.
inline constexpr std::size_t kDefaultBatchSize = 250;

// An Iglu URI ends in format and version; the data sent must fit the version named, so change both
// together.
inline constexpr char kPayloadDataSchema[] = "iglu:com.snowplowanalytics.snowplow/payload_data/jsonschema/1-0-4";
inline constexpr char kContextsSchema[] = "iglu:com.snowplowanalytics.snowplow/contexts/jsonschema/1-0-1";
inline constexpr char kUnstructEventSchema[] = "iglu:com.snowplowanalytics.snowplow/unstruct_event/jsonschema/1-0-0";
inline constexpr char kClientSessionSchema[] = "iglu:com.snowplowanalytics.snowplow/client_session/jsonschema/1-0-2";

inline constexpr char kPlatformServer[] = "srv";
inline constexpr char kEventSelfDescribing[] = "ue";
inline constexpr char kSessionStorageSqlite[] = "SQLITE";

// Payload field names.
inline constexpr char kFieldEvent[] = "e";
inline constexpr char kFieldEventId[] = "eid";
inline constexpr char kFieldDeviceTimestamp[] = "dtm";
// Not among the fields Tracker::track stores with an event.
inline constexpr char kFieldSentTimestamp[] = "stm";
inline constexpr char kFieldTrackerVersion[] = "tv";
inline constexpr char kFieldPlatform[] = "p";
inline constexpr char kFieldAppId[] = "aid";
inline constexpr char kFieldNamespace[] = "tna";
inline constexpr char kFieldContexts[] = "co";
inline constexpr char kFieldContextsEncoded[] = "cx";
inline constexpr char kFieldUnstruct[] = "ue_pr";
inline constexpr char kFieldUnstructEncoded[] = "ue_px";

} // namespace snowplow
