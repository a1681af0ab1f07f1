#pragma once
// A temporary folder made the drive root (paths::driveRoot) for the life of the object; the previous
// root is restored and the folder removed with everything in it afterwards.

#include <string>

namespace test {

class TempDrive {
public:
    TempDrive();
    ~TempDrive();
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    const std::string& path() const { return path_; }
    // A path inside the drive ("ZIRIVIRO/12345").
    std::string file(const std::string& relative) const;

    // Copies the freshly built base files (the folder named by TAVRINO_BASEFILES, set by CTest) to
    // "Tavrino-BaseFiles" on the drive. False when there are none to copy.
    bool installBaseFiles() const;
    // Writes a file of the given bytes (folders made as needed); returns its path.
    std::string writeFile(const std::string& relative, const std::string& bytes) const;

private:
    std::string path_;
    std::string previousRoot_;
};

}  // namespace test
