#pragma once

#include <string>
#include <string_view>

namespace velk {

/// A fresh folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view file) const { return path_ + "/" + std::string(file); }

private:
    std::string path_;
};

} // namespace velk
