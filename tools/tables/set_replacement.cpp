// The journal ".Kerbonix-tables.journal" lists each replacement as its real, temporary
// and aside paths, each ended by a NUL byte; it is itself written whole or not at all.
// Renaming it to ".Kerbonix-tables.done" is the moment the new set counts as in place:
// what is aside after that is only removed.
#include "tables/set_replacement.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>

#include "files/file_error.h"
#include "files/interrupt_cleanup.h"
#include "files/output_file.h"

namespace kerbonix::tables {
namespace {

constexpr const char* journal_name = ".Kerbonix-tables.journal";
constexpr const char* done_name = ".Kerbonix-tables.done";

bool present(const std::filesystem::path& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

// A name beside the file that nothing holds: NAME.aside, or NAME.aside2, NAME.aside3, ...
std::filesystem::path free_aside_name(const std::filesystem::path& real) {
  std::filesystem::path aside = real;
  aside += ".aside";
  for (int number = 2; present(aside); ++number) {
    aside = real;
    aside += ".aside" + std::to_string(number);
  }
  return aside;
}

void write_journal(const std::filesystem::path& path, const std::vector<Replacement>& replacements) {
  std::string text;
  for (const Replacement& replacement : replacements) {
    for (const std::filesystem::path* part : {&replacement.real, &replacement.temporary, &replacement.aside}) {
      text += part->string();
      text += '\0';
    }
  }
  files::write_output_file(path, text);
}

std::vector<Replacement> read_journal(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (stream.bad()) files::fail_file(path, "cannot be read", EIO);
  std::vector<std::filesystem::path> parts;
  for (std::size_t start = 0, end = 0; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
    parts.emplace_back(text.substr(start, end - start));
  }
  std::vector<Replacement> replacements;
  for (std::size_t i = 0; i + 2 < parts.size(); i += 3) {
    replacements.push_back({parts[i], parts[i], parts[i + 1], parts[i + 2]});
  }
  return replacements;
}

// Puts each old file back from aside and removes each new file that took a place where
// none was; returns 0, or the errno of a file that could not be put back.
int roll_back(const std::vector<Replacement>& replacements) {
  int failure = 0;
  for (const Replacement& replacement : replacements) {
    if (!replacement.aside.empty()) {
      if (present(replacement.aside) && std::rename(replacement.aside.c_str(), replacement.real.c_str()) != 0) {
        failure = errno;
      }
    } else if (!present(replacement.temporary)) {
      unlink(replacement.real.c_str());
    }
    unlink(replacement.temporary.c_str());
  }
  return failure;
}

void remove_aside_and_temporary(const std::vector<Replacement>& replacements) {
  for (const Replacement& replacement : replacements) {
    if (!replacement.aside.empty()) unlink(replacement.aside.c_str());
    unlink(replacement.temporary.c_str());
  }
}

// Undoes the steps after one failed, and throws the failure.
[[noreturn]] void fail_and_roll_back(const std::filesystem::path& journal, const std::vector<Replacement>& replacements,
                                     const std::filesystem::path& named, const char* what, int error_number) {
  const std::string failure = named.string() + ": " + what + ": " + files::reason_of(error_number);
  const int undo_failure = roll_back(replacements);
  if (undo_failure != 0) {
    throw files::FileError(failure + "; the old files cannot all be put back (" + files::reason_of(undo_failure) +
                           "), the next run into this directory puts them back");
  }
  unlink(journal.c_str());
  throw files::FileError(failure);
}

}  // namespace

void replace_together(const std::filesystem::path& journal_directory, std::vector<Replacement> replacements,
                      RenameStep rename) {
  const files::SignalsHeldBack held_back;
  const std::filesystem::path journal = journal_directory / journal_name;
  for (Replacement& replacement : replacements) {
    if (present(replacement.real)) replacement.aside = free_aside_name(replacement.real);
  }
  try {
    write_journal(journal, replacements);
  } catch (const files::FileError&) {
    remove_aside_and_temporary(replacements);
    throw;
  }
  for (const Replacement& replacement : replacements) {
    if (!replacement.aside.empty() && rename(replacement.real.c_str(), replacement.aside.c_str()) != 0) {
      fail_and_roll_back(journal, replacements, replacement.named, "cannot be moved aside", errno);
    }
  }
  for (const Replacement& replacement : replacements) {
    if (rename(replacement.temporary.c_str(), replacement.real.c_str()) != 0) {
      fail_and_roll_back(journal, replacements, replacement.named, "cannot be replaced", errno);
    }
  }
  const std::filesystem::path done = journal_directory / done_name;
  if (std::rename(journal.c_str(), done.c_str()) != 0) {
    fail_and_roll_back(journal, replacements, journal, "cannot be renamed", errno);
  }
  remove_aside_and_temporary(replacements);
  unlink(done.c_str());
}

void finish_interrupted_replacement(const std::filesystem::path& journal_directory) {
  const files::SignalsHeldBack held_back;
  const std::filesystem::path journal = journal_directory / journal_name;
  if (present(journal)) {
    const int failure = roll_back(read_journal(journal));
    if (failure != 0) {
      files::fail_file(journal_directory, "the old files that an interrupted run left aside cannot be put back",
                       failure);
    }
    unlink(journal.c_str());
  }
  const std::filesystem::path done = journal_directory / done_name;
  if (present(done)) {
    remove_aside_and_temporary(read_journal(done));
    unlink(done.c_str());
  }
}

}  // namespace kerbonix::tables
