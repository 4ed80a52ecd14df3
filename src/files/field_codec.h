#pragma once

// The one codec of the list and tournament files: records of comma-separated fields ending in CR LF, a
// text between double quotes (a quote inside written doubled), a number bare, a value never set as
// nothing. Files are in the Windows Western code page; the program's texts are UTF-8.

#include "state/state_value.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::files {

using state::StateValue;

// A file that cannot be what its kind says: what was expected and the record where it failed.
struct FileDamaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The biggest file a reader takes; a tournament file of the largest Open tournament is far smaller.
inline constexpr std::size_t maxFileBytes = 8u << 20;

// UTF-8 to the code page and back; a character the code page lacks is written as "?".
std::string toCodePage(std::string_view utf8);
std::string fromCodePage(std::string_view bytes);

// Builds the bytes of a file record by record.
class RecordWriter {
  public:
    // One record of these fields.
    void record(std::initializer_list<StateValue> fields);
    void record(const std::vector<StateValue>& fields);
    void number(long n) { record({StateValue(n)}); }
    void text(const std::string& t) { record({StateValue(t)}); }

    const std::string& bytes() const { return bytes_; }

  private:
    void field(const StateValue& v);
    std::string bytes_;
};

// Takes a file's records back in order. Every failure throws FileDamaged.
class RecordReader {
  public:
    // Reads these bytes up to the DOS end-of-file byte that ends them, if one does (see atEnd).
    explicit RecordReader(std::string_view bytes);

    // Whether no record is left: past the last record a file may hold empty lines, then one DOS
    // end-of-file byte followed by nothing but line ends, and these are no records of any kind. A second
    // such byte, or anything but line ends after it, is something left after the records.
    bool atEnd() const;
    int recordNumber() const { return record_; }

    // The next record, which must hold exactly `fields` fields.
    std::vector<StateValue> next(std::size_t fields);
    // A record of one field, the most common kind, taken without building a list.
    StateValue one();
    // How many fields the next record holds, without taking it; it throws as taking it would.
    std::size_t fieldsAhead() const;

    // A value that stands where a number must: a bare number, an empty value or a text of digits, taken
    // as that number; anything else is damage.
    static long numberIn(const StateValue& v, int record);
    // One record holding a number from low to high.
    int count(int low, int high);

  private:
    [[noreturn]] void fail(const std::string& what) const;
    template <class Take> void takeRecord(Take take);
    void readRecord(StateValue* values, std::size_t fields);
    StateValue parseField();

    std::string_view bytes_;
    std::size_t at_ = 0;
    int record_ = 0;
};

} // namespace korvel::files
