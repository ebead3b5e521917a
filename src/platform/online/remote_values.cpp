/*
 * Holds the last parsed file as one JSON value, which the getters search at every call, so a
 * Refresh shows at once.
 */
#include "platform/online/remote_values.h"

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace velk {
namespace {

Json values;

} // namespace

std::string RemoteValues::GetString(std::string_view key, const std::string& fallback) {
    return values[key].AsString().value_or(fallback);
}

int RemoteValues::GetInt(std::string_view key, int fallback) {
    return values[key].AsInt().value_or(fallback);
}

void RemoteValues::Refresh() {
    const std::string file = DataFolder::PathOf("remote_values.json");
    // A file that cannot be read counts as an empty object and gives no warning. Listeners are
    // told in either case.
    values = Json::ParseOrNull(Files::Read(file).value_or("{}"));
    if (!values.AsObject()) Log::Warning("\"{}\" is not a JSON object, so the defaults stand", file);
    updated.Raise();
}

} // namespace velk
