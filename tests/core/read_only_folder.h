// A folder that this test process really cannot change, root or not, for the tests of what
// the program does with a database on read-only media:
// - as root (whom permission bits do not stop): a read-only bind mount of the folder onto
//   itself, in a mount namespace of this process's own, so that nothing outside sees it; where
//   that is not allowed, the immutable attribute on the folder and its files;
// - as an ordinary user: the write permission bits taken off the folder and its files.
// Everything is put back when the object goes. Ok() says whether the folder is read-only now,
// checked by trying to create a file in it.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace testdb {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : m_folder(std::move(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            if (entry.is_regular_file()) m_files.push_back(entry.path().string());
        if (geteuid() != 0) m_how = TakeWriteBits() ? How::Bits : How::None;
        else if (MountReadOnly()) m_how = How::Mount;
        else if (SetImmutable(true)) m_how = How::Immutable;
        if (m_how != How::None && CanCreateAFile()) m_error = "the folder still takes new files";
    }
    ~ReadOnlyFolder() {
        switch (m_how) {
            case How::Mount: umount2(m_folder.c_str(), MNT_DETACH); break;
            case How::Immutable: SetImmutable(false); break;
            case How::Bits:
                chmod(m_folder.c_str(), 0755);
                for (const std::string& file : m_files) chmod(file.c_str(), 0644);
                break;
            case How::None: break;
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Ok() const { return m_how != How::None && m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    enum class How { None, Mount, Immutable, Bits };

    bool MountReadOnly() {
        // One namespace for the process; the calling thread (the tests' and the GUI's) is in it.
        static const bool ownNamespace =
            unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        const char* folder = m_folder.c_str();
        if (ownNamespace && mount(folder, folder, nullptr, MS_BIND, nullptr) == 0) {
            if (mount(nullptr, folder, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0) return true;
            umount2(folder, MNT_DETACH);
        }
        m_error = std::string("no read-only mount: ") + std::strerror(errno);
        return false;
    }

    static bool SetImmutableFlag(const std::string& path, bool on) {
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }

    bool SetImmutable(bool on) {
        std::vector<std::string> paths = m_files;
        paths.push_back(m_folder);
        for (const std::string& path : paths) {
            if (!SetImmutableFlag(path, on) && on) {
                m_error += std::string("; no immutable attribute: ") + std::strerror(errno);
                SetImmutable(false);
                return false;
            }
        }
        if (on) m_error.clear();
        return true;
    }

    bool TakeWriteBits() {
        for (const std::string& file : m_files) chmod(file.c_str(), 0444);
        return chmod(m_folder.c_str(), 0555) == 0;
    }

    bool CanCreateAFile() const {
        const std::string probe = m_folder + "/.probe";
        const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        close(fd);
        unlink(probe.c_str());
        return true;
    }

    std::string m_folder;
    std::vector<std::string> m_files;
    How m_how = How::None;
    std::string m_error;
};

}  // namespace testdb
