// Replacing a set of files together, so that a directory holds the old set or the new
// set whole: each old file is moved aside, each new one renamed into its place, and on a
// failure the old ones are put back. A journal beside the set records the steps, so that
// a run killed between two of them is undone by the next run.
#pragma once

#include <filesystem>
#include <vector>

namespace kerbonix::tables {

// The rename of the steps, as std::rename: 0, or -1 with errno set.
using RenameStep = int (*)(const char* from, const char* to);

struct Replacement {
  std::filesystem::path named;      // as the user gave it: the name in messages
  std::filesystem::path real;       // the file replaced or made, after symbolic links
  std::filesystem::path temporary;  // the complete new file, beside it
  std::filesystem::path aside;      // where the old file waits; empty when there is none
};

// Puts every temporary file in place, or none, with the interrupting signals held back;
// the journal lies in journal_directory. Throws FileError naming the file at fault; the
// temporary files are gone either way.
void replace_together(const std::filesystem::path& journal_directory, std::vector<Replacement> replacements,
                      RenameStep rename);

// Undoes a replacement that a killed run left in the directory half done, or finishes one
// that it left done. Throws FileError when an old file cannot be put back.
void finish_interrupted_replacement(const std::filesystem::path& journal_directory);

}  // namespace kerbonix::tables
