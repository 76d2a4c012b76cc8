// file_error_text: the reasons a file operation fails, worded alike on every system: the common
// ones in the GNU C library's English and in our catalogue's languages, any other as the C
// library words it.
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "i18n/translate.h"
#include "storage/file_access.h"

namespace {

constexpr std::array<std::pair<FileError, Text>, 15> reasons{{
    {notRegularFile, N_("not a regular file")},
    {fileChanged, N_("another file took its name meanwhile")},
    {fileInUse, N_("another program has the file open")},
    {ENOENT, N_("No such file or directory")},
    {EACCES, N_("Permission denied")},
    {EEXIST, N_("File exists")},
    {EISDIR, N_("Is a directory")},
    {ENOTDIR, N_("Not a directory")},
    {ENOSPC, N_("No space left on device")},
    {EROFS, N_("Read-only file system")},
    {ENAMETOOLONG, N_("File name too long")},
    {EINVAL, N_("Invalid argument")},
    {EIO, N_("Input/output error")},
    {EBUSY, N_("Device or resource busy")},
    {EFBIG, N_("File too large")},
}};

}  // namespace

std::string fileErrorText(FileError error) {
  for (const auto& [code, reason] : reasons)
    if (code == error) return std::string(std::string_view(reason));
  return std::strerror(error);
}
