/*
 * Reads and writes files through POSIX descriptors. There are two kinds of read: a whole file
 * sized by fstat, and a text read capped at a byte limit. A replacing write goes to a temporary
 * file in the target's folder, is flushed and is renamed over the target; when the folder takes no
 * new file it overwrites the existing file in place instead. CanReplaceFile checks these same two
 * routes. Every failure leaves a message built from errno in `error`.
 */
#include "core/base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

std::string describe(const std::string& what, const std::string& path) {
    // Reads errno when called, so it must run right after the failing call, before anything else
    // can change errno.
    return what + " " + path + ": " + std::strerror(errno);
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() { if (fd >= 0) ::close(fd); }
};

bool writeAll(int fd, const uint8_t* data, size_t size) {
    // write may take fewer bytes than asked, so the loop continues from where it stopped; a write
    // interrupted by a signal is tried again.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Overwrites the file at `path` with `data`, keeping its old bytes in memory to put them back
// when the write fails. On failure `error` tells why, after `noTemporary`: why no temporary
// file could be made.
bool writeInPlace(const std::string& path, const void* data, size_t size, const std::string& noTemporary,
                  std::string& error) {
    const std::string failed = noTemporary + "; writing the file in place instead failed, ";
    std::vector<uint8_t> old;
    std::string reason;
    // Reading with forUpdate also checks that the file opens for writing before anything is
    // overwritten.
    if (!ReadWholeFile(path, old, true, reason)) {
        error = failed + reason;
        return false;
    }
    Descriptor file{::open(path.c_str(), O_WRONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        error = failed + describe("cannot open", path);
        return false;
    }
    auto replaceContents = [&](const uint8_t* bytes, size_t count) {
        // Truncating to `count` after the write drops the tail that shorter new contents would
        // leave; fsync puts the bytes on the disk before success is reported.
        return ::lseek(file.fd, 0, SEEK_SET) == 0 && writeAll(file.fd, bytes, count) &&
               ::ftruncate(file.fd, off_t(count)) == 0 && ::fsync(file.fd) == 0;
    };
    if (replaceContents(static_cast<const uint8_t*>(data), size)) return true;
    error = failed + describe("cannot write", path);
    // The reason for the first failure comes first, followed by whether the same steps could write
    // the old bytes back.
    error += replaceContents(old.data(), old.size()) ? "; its old contents were put back"
                                                      : "; " + describe("its old contents could not be put back into", path);
    return false;
}

}  // namespace

LimitedRead ReadFileUpTo(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
    text.clear();
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        error = describe("cannot open", path);
        return LimitedRead::CannotRead;
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = describe("cannot read", path);
            text.clear();
            return LimitedRead::CannotRead;
        }
        if (n == 0) return LimitedRead::Ok;
        // Checked before appending, so the text never grows past maxBytes; a file of exactly
        // maxBytes is read whole.
        if (text.size() + size_t(n) > maxBytes) {
            error = path + " is larger than " + std::to_string(maxBytes >> 20) + " MB";
            text.clear();
            return LimitedRead::TooLarge;
        }
        text.append(buffer, size_t(n));
    }
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, bool forUpdate, std::string& error) {
    Descriptor file{::open(path.c_str(), (forUpdate ? O_RDWR : O_RDONLY) | O_CLOEXEC)};
    if (file.fd < 0) { error = describe("cannot open", path); return false; }
    struct stat info {};
    // Only a regular file has a size to read up to, so a device or folder is refused.
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file: " + path;
        return false;
    }
    out.resize(size_t(info.st_size));
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(file.fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) { error = describe("cannot read", path); return false; }
        if (n == 0) break;
        done += size_t(n);
    }
    // Shrinks the buffer when the file got shorter after fstat; a file that grew is read only up
    // to its old size.
    out.resize(done);
    return true;
}

namespace {

// The file a replacing write changes: for a symbolic link, the file it points to.
std::filesystem::path replacedFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // weakly_canonical follows the links; if either call fails, the given path is used as it
    // stands.
    fs::path target = fs::is_symlink(path, ec) ? fs::weakly_canonical(path, ec) : fs::path(path);
    return ec ? fs::path(path) : target;
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

bool canWrite(const std::filesystem::path& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

bool CanReplaceFile(const std::string& path, std::string& error) {
    const std::filesystem::path target = replacedFile(path);
    const std::filesystem::path folder = folderOf(target);
    // A folder that takes a new file is enough; otherwise only an existing regular file that can
    // be written in place still allows the save.
    if (canWrite(folder)) return true;
    error = describe("cannot create a file in", folder.string());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(target, ec)) return false;
    if (canWrite(target)) return true;
    error += "; nor can the file be written in place: " + describe("cannot write", target.string());
    return false;
}

bool WriteFileReplacing(const std::string& path, const void* data, size_t size, std::string& error,
                        const ReplaceOptions& options) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Replace the file a link points to, not the link.
    const fs::path target = replacedFile(path);
    const fs::path folder = folderOf(target);

    // A short name of its own, so that a long file name cannot make it too long.
    std::string temporary = (folder / ".tavrino-save-XXXXXX").string();
    // mkstemp fills in the XXXXXX of `temporary` itself and creates the file for its owner only,
    // so the mode is set below.
    Descriptor file{::mkstemp(temporary.data())};
    if (file.fd < 0) {
        const std::string noTemporary = describe("cannot create a file in", folder.string());
        // A file the user may change in a folder they may not add to (a shared folder, a
        // quota): the file can still be saved, in place.
        if (fs::is_regular_file(target, ec)) {
            // The hook runs here too, before the in-place overwrite, so it can still stop the
            // save.
            if (options.beforeReplace && !options.beforeReplace(error)) return false;
            return writeInPlace(target.string(), data, size, noTemporary, error);
        }
        error = noTemporary;
        return false;
    }

    // The new file gets the permissions asked for, else the old one's, or the usual ones for
    // a new file.
    struct stat old {};
    mode_t mode;
    if (options.mode >= 0) {
        mode = mode_t(options.mode) & 07777;
    } else if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        // The umask can only be read by setting it, so it is put back at once; a mask of 022 gives
        // 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    // The data is on the disk before the rename, so the name never points to a file whose bytes
    // are unwritten.
    const bool written = ::fchmod(file.fd, mode) == 0 && writeAll(file.fd, static_cast<const uint8_t*>(data), size) &&
                         ::fsync(file.fd) == 0;
    if (!written) {
        error = describe("cannot write", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    ::close(file.fd);
    // Closed before the rename; -1 keeps the destructor from closing it a second time.
    file.fd = -1;
    if (options.beforeReplace && !options.beforeReplace(error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The temporary file lies in the target's folder, so the rename stays on one file system and
    // replaces the target in one step.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = describe("cannot replace", target.string());
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool WriteTextFile(const std::string& path, const std::string& text, std::string& error) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = describe("cannot create", path);
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose may change errno, so the errno of the write is kept to report a failed write by its
    // own cause.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        if (!written) errno = writeErrno;
        error = describe("cannot write", path);
        return false;
    }
    return true;
}
