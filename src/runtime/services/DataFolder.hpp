#pragma once

#include <string>
#include <string_view>

namespace runtime {

// Where the game's data names lead. The game names its files relative to the application folder, with
// the data folder's part first ("data/sound/aparitie.mp3"); that part stands for the data folder
// wherever it is and whatever it is called. Folders given by the user or the environment are used as
// the system spells them; only the game's own names have "\" turned into "/" and "." and ".." folded.
class DataFolder {
public:
    // The part a game name starts with to name the data folder.
    static constexpr std::string_view DATA_PART = "data";

    // Under the working folder, with "data" in it.
    DataFolder() = default;
    // The data folder is "data" in `applicationFolder`.
    static DataFolder inApplicationFolder(std::string applicationFolder);
    // The data folder is `dataFolder`; the application folder is the one that holds it.
    static DataFolder at(std::string dataFolder);

    // Ends with "/" unless empty (the working folder).
    const std::string& applicationFolder() const { return applicationFolder_; }
    const std::string& dataFolder() const { return dataFolder_; }

    // The file a game name stands for. Refused with runtime::Error (saying why): an absolute name (but
    // one under the application folder, as the desktop wrapper composes them), ".." that climbs out,
    // a NUL byte, an empty name.
    std::string fileOf(std::string_view name) const;
    // As fileOf, for a folder; the empty name is the application folder.
    std::string folderOf(std::string_view name) const;

private:
    DataFolder(std::string applicationFolder, std::string dataFolder);
    std::string applicationFolder_;
    std::string dataFolder_ = std::string(DATA_PART);
};

} // namespace runtime
