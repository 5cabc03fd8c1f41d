/*
 * Does the work behind the DataManager templates that does not depend on the record type: naming
 * files, reaching them and turning their content into plain text and back. Reads come from the
 * built-in assets or the data folder and are unscrambled last; writes are scrambled first and go
 * to the data folder alone.
 */
#include "framework/saves/DataManager.h"

#include "framework/game/VarnUtil.h"
#include "framework/saves/LegacyScrambler.h"
#include "platform/core/MessageLog.h"
#include "platform/core/TypeName.h"
#include "platform/storage/Assets.h"
#include "platform/storage/DataFolder.h"

namespace {

// Files already scrambled can be read only while the character sum of this setting stays the same.
std::string Password() {
    return Assets::Setting("PASSWORD");
}

}  // namespace

// The result is part of the save format: renaming a record type, or moving it to another
// namespace, makes the game look for a different file.
std::string DataManager::FileNameOf(const std::type_info& recordType) {
    std::string name = TypeName(recordType);
    // Two characters become one, so "A::B::C" turns into "A.B.C". Each pass removes one "::",
    // which ends the loop.
    for (auto at = name.find("::"); at != name.npos; at = name.find("::")) name.replace(at, 2, 1, '.');
    return name;
}

std::string DataManager::FullName(const RecordFile& file) {
    return file.fileName + VarnUtil::EXT_JSON;
}

bool DataManager::HasFile(const RecordFile& file) {
    return DataFolder::Current().Has(FullName(file));
}

bool DataManager::DeleteFile(const RecordFile& file) {
    return DataFolder::Current().Remove(FullName(file));
}

void DataManager::SetFileAside(const RecordFile& file, std::string_view reason) {
    DataFolder::Current().SetAside(FullName(file), reason);
}

void DataManager::HoldChanges(std::string_view reason) {
    DataFolder::Current().HoldChanges(reason);
}

std::string DataManager::ReadText(const RecordFile& file) {
    const std::string name = FullName(file);
    const std::string text =
        (file.inResources ? Assets::TryRead(name) : DataFolder::Current().Read(name)).value_or("");
    return file.encrypted ? Decrypt(text, name) : text;
}

bool DataManager::WriteText(const RecordFile& file, const std::string& text) {
    return DataFolder::Current().Write(FullName(file),
                                       file.encrypted ? LegacyScrambler::Scramble(text, Password()) : text);
}

std::string DataManager::Decrypt(const std::string& text, const std::string& source) {
    const auto plain = LegacyScrambler::Unscramble(text, Password());
    // An AssetError is what ReadSave takes for a damaged file, which it then sets aside.
    if (!plain) throw AssetError(source + ": the content is not Base64");
    return *plain;
}

// WriteText does not look at inResources, so a writer has to ask here before it changes anything.
bool DataManager::Refuses(const RecordFile& file, Change change) {
    // By `Change`.
    constexpr std::array refusals{
        "WriteJson function can not add a data to RESOURCES after build "
        "(Attention: writeToResources can not be true)!",
        "RemoveFromJson function can not remove a data from RESOURCES after build "
        "(Attention: ReadFromResources can not be true)!",
        "UpdateDataFromJson function can not update a data from RESOURCES after build "
        "(Attention: ReadFromResources can not be true)!",
    };
    // The texts are picked by the enumerator's position, so their order must match Change. A new
    // enumerator without a text makes at() throw.
    if (file.inResources) MessageLog::Error(refusals.at(static_cast<std::size_t>(change)));
    return file.inResources;
}
