// The field codec of the list and tournament files.

#include "files/field_codec.h"

#include <gtest/gtest.h>

namespace korvel::files {
namespace {

using K = StateValue::Kind;

TEST(FieldCodec, WritesNumbersBareTextsQuotedAndUnsetAsNothing) {
    RecordWriter out;
    out.record({StateValue(12), StateValue("Rossi, Mario"), StateValue()});
    out.record({StateValue(""), StateValue(-3)});
    out.record({StateValue()});
    EXPECT_EQ(out.bytes(), "12,\"Rossi, Mario\",\r\n\"\",-3\r\n\r\n");
}

TEST(FieldCodec, AQuoteInsideATextIsWrittenDoubledAndReadBackAsOne) {
    RecordWriter out;
    out.text("Il \"Bomber\"");
    EXPECT_EQ(out.bytes(), "\"Il \"\"Bomber\"\"\"\r\n");
    RecordReader in(out.bytes());
    EXPECT_EQ(in.one().text(), "Il \"Bomber\"");
    EXPECT_TRUE(in.atEnd());
}

TEST(FieldCodec, ReadsEveryKindBackAsWritten) {
    RecordReader in("12,\"Rossi, Mario\",\r\n\"\",-3\n\r\n\"last\"");
    auto first = in.next(3);
    EXPECT_EQ(first[0].kind(), K::Number);
    EXPECT_EQ(first[0].number(), 12);
    EXPECT_EQ(first[1].text(), "Rossi, Mario");
    EXPECT_EQ(first[2].kind(), K::Empty);
    auto second = in.next(2);
    EXPECT_EQ(second[0].kind(), K::Text);
    EXPECT_EQ(second[0].text(), "");
    EXPECT_EQ(second[1].number(), -3);
    EXPECT_EQ(in.one().kind(), K::Empty);
    EXPECT_EQ(in.one().text(), "last");
    EXPECT_TRUE(in.atEnd());
}

TEST(FieldCodec, TextsTravelInTheWesternCodePage) {
    RecordWriter out;
    out.text("Nicolò – €");
    EXPECT_EQ(out.bytes(), "\"Nicol\xF2 \x96 \x80\"\r\n");
    EXPECT_EQ(RecordReader(out.bytes()).one().text(), "Nicolò – €");
    EXPECT_EQ(toCodePage("日本"), "??");
}

TEST(FieldCodec, DamagedRecordsAreRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t fields;
    };
    const Case cases[] = {
        {"no record left", "", 1},
        {"fewer values than the record holds", "\"a\"\r\n", 2},
        {"more values than the record holds", "1,2\r\n", 1},
        {"a text without its closing quote", "\"abc\r\n", 1},
        {"a bare word", "abc\r\n", 1},
        {"a number too long for a count", "12345678901234\r\n", 1},
        {"something after a closing quote", "\"a\"b\r\n", 1},
        {"a control character in a text", std::string("\"a\0b\"\r\n", 7), 1},
        {"binary junk", std::string("\x7f\x45\x4c\x46\x02\x01\x01\x00", 8), 1},
    };
    for (const auto& c : cases) {
        RecordReader in(c.bytes);
        EXPECT_THROW(in.next(c.fields), FileDamaged) << c.name;
    }
}

TEST(FieldCodec, ACountMustBeANumberWithinItsBounds) {
    EXPECT_EQ(RecordReader("7\r\n").count(0, 10), 7);
    EXPECT_EQ(RecordReader("\r\n").count(0, 10), 0);
    EXPECT_EQ(RecordReader("\"4\"\r\n").count(0, 10), 4);
    EXPECT_THROW(RecordReader("11\r\n").count(0, 10), FileDamaged);
    EXPECT_THROW(RecordReader("-1\r\n").count(0, 10), FileDamaged);
    EXPECT_THROW(RecordReader("\"four\"\r\n").count(0, 10), FileDamaged);
}

// What a reader is told when a record holds the wrong number of values, and the count it can ask first.
TEST(FieldCodec, ARecordOfTheWrongSizeSaysHowManyValuesItHolds) {
    const struct {
        std::string bytes;
        std::size_t fields;
        const char* message;
    } cases[] = {
        {"7\r\n", 2, "record 1: 1 value where 2 stand"},
        {"\r\n", 3, "record 1: 1 value where 3 stand"},
        {"1,2\r\n", 3, "record 1: 2 values where 3 stand"},
        {"1,2,3\r\n", 2, "record 1: more values than 2"},
    };
    for (const auto& c : cases) {
        RecordReader in(c.bytes);
        try {
            in.next(c.fields);
            ADD_FAILURE() << c.bytes << " read";
        } catch (const FileDamaged& damage) {
            EXPECT_STREQ(damage.what(), c.message);
        }
    }
    RecordReader in("1,\"a\",\r\n\r\n2\r\n");
    EXPECT_EQ(in.fieldsAhead(), 3u);
    EXPECT_EQ(in.next(3)[1].text(), "a") << "the count takes nothing";
    EXPECT_EQ(in.fieldsAhead(), 1u);
    EXPECT_THROW(RecordReader("").fieldsAhead(), FileDamaged);
}

// An empty line is a record of one unset value while a reader asks for records; past the last one, empty
// lines and then one end-of-file byte followed by line ends alone are no records at all.
TEST(FieldCodec, EmptyLinesAndAnEndOfFileByteEndTheRecords) {
    const struct {
        std::string after;
        bool atEnd;
    } cases[] = {
        {"", true},
        {"\r\n", true},
        {"\r\n\r\n\r\n", true},
        {"\n\r", true},
        {"\x1A", true},
        {"\r\n\x1A", true},
        {"\x1A\r\n", true},
        {"\x1A\n", true},
        {"\r\n\n\x1A\r\n\r\n", true},
        {"\x1A\x1A", false},
        {"\x1A\r\n\x1A\r\n", false},
        {"\x1A\x1A\r\n", false},
        {"\x1A\r\n\"x\"\r\n", false},
        {"\x1A\r\n \r\n", false},
        {"\r\n\"x\"\r\n", false},
        {" \r\n", false},
    };
    for (const auto& c : cases) {
        const std::string bytes = "1\r\n" + c.after;
        RecordReader in(bytes);
        EXPECT_FALSE(in.atEnd());
        EXPECT_EQ(in.one().number(), 1);
        EXPECT_EQ(in.atEnd(), c.atEnd) << c.after;
    }
    // The last record a reader asks for may be an empty line itself.
    for (const char* ending : {"\x1A", "\x1A\r\n"}) {
        const std::string bytes = std::string("1\r\n\r\n\r\n") + ending;
        RecordReader in(bytes);
        in.one();
        EXPECT_TRUE(in.one().isEmpty()) << ending;
        EXPECT_TRUE(in.atEnd()) << ending;
    }
    // An end-of-file byte right after the last value ends it as a line end would.
    EXPECT_EQ(RecordReader("12\x1A").one().number(), 12);
    EXPECT_EQ(RecordReader("12\x1A\r\n").one().number(), 12);
    // Before a record a reader asks for, the byte on a line of its own still ends the file.
    RecordReader early("1\r\n\x1A\r\n\r\n");
    early.one();
    EXPECT_THROW(early.one(), FileDamaged);
}

} // namespace
} // namespace korvel::files
