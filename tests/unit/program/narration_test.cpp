// The narration's queue on its own: its bound, the count of dropped lines and when it is
// reported, a reader gone for good, and the whole lines of each write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_app/narration_queue.h"

namespace {

// A queue small enough to fill with a few lines.
constexpr size_t kSmallBound = 100;

// A line of `length` bytes, the last a line feed, told apart by `mark`.
std::string lineOf(size_t length, char mark) {
  return std::string(length - 1, mark) + "\n";
}

bool queue(NarrationQueue* narration, const std::string& line) {
  return queueLine(narration, line.data(), line.size());
}

// A writer stalled in its write holds its batch in flight: the bound counts it with what waits,
// lines past the bound are dropped whole and counted, and the count is told once everything that
// waited is out, and only once.
TEST(NarrationQueue, DropsWholeLinesPastTheBoundAndReportsThemOnceAllIsOut) {
  NarrationQueue narration;
  narration.bound = kSmallBound;
  const std::string a = lineOf(30, 'a'), b = lineOf(30, 'b'), c = lineOf(30, 'c');
  const std::string d = lineOf(30, 'd'), e = lineOf(10, 'e'), f = lineOf(30, 'f');
  EXPECT_TRUE(queue(&narration, a));
  EXPECT_TRUE(queue(&narration, b));
  EXPECT_TRUE(queue(&narration, c));
  EXPECT_FALSE(queue(&narration, d)) << "120 bytes would wait";
  EXPECT_TRUE(queue(&narration, e)) << "exactly the bound";
  EXPECT_EQ(narration.waiting, a + b + c + e);
  EXPECT_EQ(narration.dropped, 1u);

  std::string batch;
  takeLines(&narration, &batch);
  EXPECT_EQ(batch, a + b + c + e);
  EXPECT_EQ(narration.waiting, "");
  EXPECT_FALSE(queue(&narration, f)) << "the batch in flight still takes the room";
  linesWritten(&narration, 60);
  EXPECT_TRUE(queue(&narration, f)) << "60 bytes are out";
  EXPECT_FALSE(waitUntilWritten(&narration, 0));
  EXPECT_EQ(batchWritten(&narration), 0u) << "a line still waits: the reader is not back yet";

  batch.clear();
  takeLines(&narration, &batch);
  EXPECT_EQ(batch, f);
  EXPECT_EQ(batchWritten(&narration), 2u);
  EXPECT_FALSE(waitUntilWritten(&narration, 0)) << "the report is being written";
  reportWritten(&narration);
  EXPECT_TRUE(waitUntilWritten(&narration, 0));
  EXPECT_EQ(narration.dropped, 0u);
  EXPECT_EQ(dropReport(2),
            "wavorin: narration lines dropped while standard output was not read: 2\n");
}

// A line that could never fit is dropped, and counted, with nothing on its way: the writer has
// something to do (the report) and is not left asleep.
TEST(NarrationQueue, LineLongerThanTheBoundIsReportedToo) {
  NarrationQueue narration;
  narration.bound = kSmallBound;
  EXPECT_FALSE(queue(&narration, lineOf(kSmallBound + 1, 'x')));
  std::string batch;
  takeLines(&narration, &batch);  // returns at once: there is a report to write
  EXPECT_EQ(batch, "");
  EXPECT_EQ(batchWritten(&narration), 1u);
}

// `wavorin | head -1`: once the reader has left, what waits and every later line are discarded
// quietly, and the end has nothing to wait for.
TEST(NarrationQueue, ReaderGoneDiscardsLinesQuietly) {
  NarrationQueue narration;
  narration.bound = kSmallBound;
  const std::string line = lineOf(40, 'a');
  EXPECT_TRUE(queue(&narration, line));
  EXPECT_TRUE(queue(&narration, line));
  EXPECT_FALSE(queue(&narration, line));
  std::string batch;
  takeLines(&narration, &batch);
  readerGone(&narration);
  EXPECT_TRUE(waitUntilWritten(&narration, 0));
  EXPECT_FALSE(queue(&narration, line));
  EXPECT_EQ(narration.waiting, "");
  EXPECT_EQ(narration.dropped, 0u);
  EXPECT_EQ(batchWritten(&narration), 0u);
}

// The lines of one write: no more than the most that goes in one piece, cut after a line feed;
// a single longer line goes whole.
TEST(NarrationQueue, EachWriteEndsAfterAWholeLine) {
  const std::string text = "abc\ndefgh\nij\n";
  const struct {
    size_t start, most, end;
  } cases[] = {
      {0, 100, 13},  // everything fits
      {0, 13, 13},   // exactly
      {0, 12, 10},   // the last line does not: two lines
      {0, 9, 4},     // the second does not: one
      {0, 2, 4},     // not even the first: the first, whole
      {4, 6, 10},    // from the second line on
      {10, 3, 13},   // the rest, exactly
  };
  for (const auto& cut : cases) {
    EXPECT_EQ(wholeLinesEnd(text, cut.start, cut.most), cut.end)
        << "from " << cut.start << ", at most " << cut.most;
  }
}

}  // namespace
