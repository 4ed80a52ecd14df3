/*
 * Converts between UTF-8 and a single-byte Western code page, and reads and writes comma-separated
 * records ended by CR LF. The writer turns each value into a bare number, a quoted code-page text
 * with doubled quotes, or nothing for an empty value. The reader walks the bytes with a position
 * and a record counter: takeRecord splits a record through parseField, and readRecord, next, one
 * and count demand an exact field count or range, throwing FileDamaged that names the record.
 */
#include "files/field_codec.h"

#include <array>

namespace korvel::files {

namespace {

// The code points of bytes 0x80..0x9F of the Western code page (0 where it has none: kept as the C1 code).
constexpr std::array<char32_t, 32> westernHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Emits one to three bytes; every code point passed here, a byte value or a table entry, is below
// 0x10000.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Code points below 0x80 and from 0xA0 to 0xFF map to themselves. Others are searched in the
// table, where a zero entry matches its own C1 code. Anything else, including every code point
// above 0xFFFF, becomes '?'.
char codePageByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < westernHigh.size(); ++i)
        if (westernHigh[i] == cp || (westernHigh[i] == 0 && cp == 0x80 + i))
            return static_cast<char>(0x80 + i);
    return '?';
}

// An optional sign, then one to nine digits. Example: "+123" passes, while "-" and "1234567890"
// fail.
bool isBareNumber(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    if (i == s.size() || s.size() - i > 9) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

std::string valuesText(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " value" : " values");
}

} // namespace

std::string toCodePage(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte fixes the continuation count (110xxxxx one, 1110xxxx two, 11110xxx three).
        // A stray byte or a cut-off sequence becomes '?', and only that byte is skipped. Example:
        // é arrives as C3 A9, so extra is 1, cp is 0x03 and then (0x03 << 6) | 0x29 = 0xE9,
        // written as byte 0xE9.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) valid = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // A bad continuation rejects only the lead byte; the bytes after it are examined afresh.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += codePageByte(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string fromCodePage(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Only 0x80..0x9F with a table entry change; every other byte, a kept C1 code included,
        // becomes the code point of the same value.
        if (b >= 0x80 && b < 0xA0 && westernHigh[b - 0x80] != 0)
            appendUtf8(out, westernHigh[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

// ---- Writing --------------------------------------------------------------------------------------

void RecordWriter::field(const StateValue& v) {
    // An empty value writes nothing, so it shows as nothing between commas. A text is converted to
    // the code page with each quote doubled, so a"b becomes "a""b".
    switch (v.kind()) {
    case StateValue::Kind::Empty:
        break;
    case StateValue::Kind::Number:
        bytes_ += std::to_string(v.number());
        break;
    case StateValue::Kind::Text: {
        bytes_ += '"';
        for (char c : toCodePage(v.text())) {
            if (c == '"') bytes_ += '"';
            bytes_ += c;
        }
        bytes_ += '"';
        break;
    }
    }
}

void RecordWriter::record(std::initializer_list<StateValue> fields) {
    bool first = true;
    for (const auto& f : fields) {
        if (!first) bytes_ += ',';
        first = false;
        field(f);
    }
    bytes_ += "\r\n";
}

void RecordWriter::record(const std::vector<StateValue>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) bytes_ += ',';
        field(fields[i]);
    }
    bytes_ += "\r\n";
}

// ---- Reading --------------------------------------------------------------------------------------

RecordReader::RecordReader(std::string_view bytes) : bytes_(bytes) {
    if (bytes.size() > maxFileBytes) throw FileDamaged("the file is larger than any tournament file");
    // No value may hold this byte, so followed by nothing but line ends it can be nothing but the mark a
    // DOS tool put there, at the very end or on a line of its own: the file stops before it.
    const std::size_t last = bytes_.find_last_not_of("\r\n");
    if (last != std::string_view::npos && bytes_[last] == '\x1A') bytes_ = bytes_.substr(0, last);
}

// Trailing line ends alone count as the end, so blank lines after the last record are accepted.
bool RecordReader::atEnd() const {
    // A line of CR LF alone, or a bare CR or LF, is an empty line.
    return bytes_.find_first_not_of("\r\n", at_) == std::string_view::npos;
}

void RecordReader::fail(const std::string& what) const {
    throw FileDamaged("record " + std::to_string(record_) + ": " + what);
}

StateValue RecordReader::parseField() {
    while (at_ < bytes_.size() && (bytes_[at_] == ' ' || bytes_[at_] == '\t'))
        ++at_;
    if (at_ < bytes_.size() && bytes_[at_] == '"') {
        ++at_;
        std::string raw;
        for (;;) {
            if (at_ >= bytes_.size()) fail("a text without its closing quote");
            const char c = bytes_[at_++];
            if (c == '"') {
                // A doubled quote inside a text stands for one quote; a single one closes the
                // text.
                if (at_ < bytes_.size() && bytes_[at_] == '"') {
                    raw += '"';
                    ++at_;
                    continue;
                }
                break;
            }
            // Tab, CR and LF may stand within quotes, so a text can span lines; other control
            // bytes fail.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n')
                fail("a control character in a text");
            raw += c;
        }
        while (at_ < bytes_.size() && (bytes_[at_] == ' ' || bytes_[at_] == '\t'))
            ++at_;
        if (at_ < bytes_.size() && bytes_[at_] != ',' && bytes_[at_] != '\r' && bytes_[at_] != '\n')
            fail("something after the closing quote of a text");
        return StateValue(fromCodePage(raw));
    }
    const std::size_t start = at_;
    while (at_ < bytes_.size() && bytes_[at_] != ',' && bytes_[at_] != '\r' && bytes_[at_] != '\n')
        ++at_;
    std::string_view bare = bytes_.substr(start, at_ - start);
    while (!bare.empty() && (bare.back() == ' ' || bare.back() == '\t'))
        bare.remove_suffix(1);
    // A bare value runs to the next comma or line end, with trailing blanks trimmed. Nothing left
    // means an empty value; anything but a bare number fails.
    if (bare.empty()) return {};
    if (!isBareNumber(bare)) fail("a value that is neither a text in quotes nor a number");
    return StateValue(state::leadingNumber(std::string(bare)));
}

// The record's values in order to `take`. An empty line is a record of one empty value: only past the
// last record a reader asks for is it an ending.
template <class Take> void RecordReader::takeRecord(Take take) {
    // The counter moves first, so any failure names the record being read. A last record needs no
    // line end, and a lone CR or LF ends a record as CR LF does.
    ++record_;
    if (at_ >= bytes_.size()) fail("the file ends early");
    for (;;) {
        take(parseField());
        if (at_ >= bytes_.size()) break;
        const char c = bytes_[at_++];
        if (c == ',') continue;
        if (c == '\r' && at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
        break;
    }
}

void RecordReader::readRecord(StateValue* values, std::size_t fields) {
    std::size_t read = 0;
    takeRecord([&](StateValue value) {
        // Example: the record "a,b" read as three values fails with "2 values where 3 stand".
        if (read == fields) fail("more values than " + std::to_string(fields));
        values[read++] = std::move(value);
    });
    if (read != fields) fail(valuesText(read) + " where " + std::to_string(fields) + " stand");
}

std::size_t RecordReader::fieldsAhead() const {
    // A copy parses the next record, so this reader's position and counter stay put. A malformed
    // record still throws from here.
    RecordReader ahead = *this;
    std::size_t fields = 0;
    ahead.takeRecord([&fields](const StateValue&) { ++fields; });
    return fields;
}

std::vector<StateValue> RecordReader::next(std::size_t fields) {
    std::vector<StateValue> values(fields);
    readRecord(values.data(), fields);
    return values;
}

StateValue RecordReader::one() {
    StateValue value;
    readRecord(&value, 1);
    return value;
}

long RecordReader::numberIn(const StateValue& v, int record) {
    // A non-empty text that is not a bare number is refused; any other value goes to number().
    if (v.isText() && !v.text().empty() && !isBareNumber(v.text()))
        throw FileDamaged("record " + std::to_string(record) + ": a text where a number stands");
    return v.number();
}

int RecordReader::count(int low, int high) {
    // Example: count(0, 2) reading 3 fails with "the count 3 outside 0..2", naming the record
    // one() just read.
    const long n = numberIn(one(), record_);
    if (n < low || n > high)
        fail("the count " + std::to_string(n) + " outside " + std::to_string(low) + ".." +
             std::to_string(high));
    return static_cast<int>(n);
}

} // namespace korvel::files
