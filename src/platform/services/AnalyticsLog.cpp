/*
 * Turns each event into one line of JSON and appends it to a rotating log in the data folder.
 */
#include "platform/services/AnalyticsLog.h"

#include "platform/storage/DataFolder.h"

void AnalyticsLog::Record(std::string_view receiver, std::string_view event, EventParameters parameters) {
    const Json line =
        Json::Object{{"receiver", receiver}, {"event", event}, {"params", std::move(parameters)}};
    DataFolder::Current().Append(FileName, line.Dump() + '\n', RotateAtBytes);
}
