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

} // namespace
} // namespace korvel::files
