/*
 * Runs the collection helpers on small literal inputs and fixes their contracts: which calls give
 * nothing and which throw, what an index range covers, which of several equal candidates wins, and
 * when a lazy query reads its source. The fixture seeds the random source with a fixed number
 * before a test body runs and supplies four entries that share two keys, so ties show up in the
 * results. Several tests edit one list step by step and compare it only now and then, so their
 * statements depend on the order in which they stand.
 */
#include <list>
#include <set>

#include <gmock/gmock.h>

#include "foundation/collections/BooleanExt.h"
#include "foundation/collections/DictionaryExt.h"
#include "foundation/collections/GenericExt.h"
#include "foundation/collections/LazyQueries.h"
#include "foundation/collections/ListExt.h"
#include "foundation/collections/Nearest.h"

using namespace Varnook;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

using Ints = std::vector<int>;

struct Entry {
    int key = 0;
    char label = 0;
};

std::string Labels(auto&& entries) {
    std::string labels;
    for (const Entry& entry : entries) labels += entry.label;
    return labels;
}

bool IsEven(int value) {
    return value % 2 == 0;
}

class Collections : public testing::Test {
protected:
    Collections() { Random::SeedSource(7); }

    // Keys 3 and 5 occur twice each and the labels are out of order, so the string from Labels
    // shows both the order of a result and which of two equal keys was taken.
    std::vector<Entry> entries = {{3, 'b'}, {5, 'c'}, {3, 'a'}, {5, 'd'}};
};

TEST_F(Collections, TolerantAccessorsGiveNothingWhereStrictOnesThrow) {
    Ints none;
    const std::array pair = {4, 5};
    EXPECT_EQ(ArrayExt::Get(pair, 1), 5);
    EXPECT_EQ(ArrayExt::Get(pair, 2), std::nullopt);
    EXPECT_EQ(ListExt::GetLast(pair), 5);
    EXPECT_FALSE(ListExt::GetFirst(none) || ListExt::GetLast(none) || ArrayExt::ElementAtRandom(none));
    EXPECT_FALSE(ListExt::RemoveFirst(none) || ListExt::RemoveLast(none));
    // For pointer elements the missing result must compare equal to nullptr, which an empty
    // std::optional would not do.
    EXPECT_EQ(ListExt::GetFirst(std::vector<int*>()), nullptr);
    EXPECT_EQ(IListExt::ElementAtOrDefault(pair, -1, 9), 9);
    EXPECT_FALSE(IListExt::IsDefinedAt(pair, -1));

    // Get is tolerant in one direction: index 2 of a pair gave nothing above, but a negative index
    // throws.
    EXPECT_THROW(ArrayExt::Get(pair, -1), IndexError);
    EXPECT_THROW(ArrayExt::First(none), IndexError);
    EXPECT_THROW(ArrayExt::Last(none), IndexError);
    EXPECT_THROW(IListExt::Dequeue(none), ArgumentOutOfRangeError);
    EXPECT_THROW(IListExt::ElementAtUnique(none), ArgumentOutOfRangeError);
}

TEST_F(Collections, SearchesHonourTheirRange) {
    const Ints values = {2, 1, 4, 1, 6};
    EXPECT_EQ(ArrayExt::IndexOf(values, 1), 1);
    EXPECT_EQ(ArrayExt::IndexOf(values, 1, 2), 3);
    // The third and fourth arguments are a start and a count. Start 2 with count 1 looks at index
    // 2 alone, which holds 4, so the 1 at index 3 is not found.
    EXPECT_EQ(ArrayExt::IndexOf(values, 1, 2, 1), NotFound);
    EXPECT_EQ(ArrayExt::LastIndexOf(values, 1), 3);
    EXPECT_EQ(ArrayExt::LastIndexOf(values, 1, 2), 1);
    // Backward searches count down from the start: start 3 with count 3 covers indices 3, 2 and 1,
    // which misses the 2 at index 0.
    EXPECT_EQ(ArrayExt::LastIndexOf(values, 2, 3, 3), NotFound);
    EXPECT_EQ(ArrayExt::FindLast(values, 3, IsEven), 4);
    // A range that leaves the list is an error, not a shorter search: start 4 with count 2 would
    // need index 5. The backward search likewise refuses a start equal to the size.
    EXPECT_THROW(ArrayExt::IndexOf(values, 1, 4, 2), ArgumentOutOfRangeError);
    EXPECT_THROW(ArrayExt::LastIndexOf(values, 1, 5), ArgumentOutOfRangeError);

    Ints reported;
    // The second callback runs on success alone: 4 reports its index 2, while 9 is absent and
    // reports nothing.
    for (const int wanted : {4, 9})
        ArrayExt::FindIndex(
            values, [&](int value) { return value == wanted; },
            [&](int index) { reported.push_back(index); });
    EXPECT_THAT(reported, ElementsAre(2));
    EXPECT_THAT(ArrayExt::FindAll(ArrayExt::AsReadOnly(values), IsEven), ElementsAre(2, 4, 6));
    // Without a match Find returns a default Entry, whose label is 0.
    EXPECT_EQ(ArrayExt::Find(entries, [](const Entry& entry) { return entry.key > 9; }).label, 0);
    EXPECT_TRUE(ArrayExt::Exists(values, IsEven) && !ArrayExt::TrueForAll(values, IsEven));
}

TEST_F(Collections, ListsAreEditedInPlace) {
    Ints list = {1, 2};
    // A list can be added to itself: {1, 2} becomes {1, 2, 1, 2}. After the range, the ignored
    // duplicate 3 and the leading 0 it reads 0, 1, 2, 1, 2, 3, 4, and Remove then takes out just
    // the first 2.
    ListExt::Add(list, list);
    ListExt::AddRange(list, std::vector<Ints>{{3}, {4}});
    ListExt::AddIfNotExist(list, 3);
    ListExt::InsertFirst(list, 0);
    ListExt::Remove(list, [](int value) { return value == 2; });
    EXPECT_THAT(list, ElementsAre(0, 1, 1, 2, 3, 4));
    EXPECT_EQ(ListExt::RemoveFirst(list), 0);

    // Index 0 is refused, and the size check shows that the failed call left the list alone.
    EXPECT_THROW(ListExt::RemoveSince(list, 0), ArgumentOutOfRangeError);
    EXPECT_EQ(list.size(), 5u);
    ListExt::RemoveSince(list, 3);
    // The numbers are a first index and an end index: 2 and 5 put 7 at indices 2, 3 and 4, and the
    // list ends with five elements.
    ListExt::Fill(list, 2, 5, 7);
    EXPECT_THAT(list, ElementsAre(1, 1, 7, 7, 7));

    ListExt::Set(list, {8, 9});
    // The fill overwrites 8 and 9 and grows the list to 1, 2, 3, 4, 5. Reversing three elements
    // gives 3, 2, 1, 4, 5, and clearing from index 4 turns the 5 into 0. Apply then computes, for
    // example, 4 * 10 + 3 = 43.
    IListExt::FillBy(
        list, [](int index) { return index + 1; }, 5);
    ArrayExt::Clear(ArrayExt::Reverse(list, 0, 3), 4);
    IListExt::Apply(list, [](int value, int index) { return value * 10 + index; });
    EXPECT_THAT(list, ElementsAre(30, 21, 12, 43, 4));

    std::array<int, 2> fixed{};
    // A std::array cannot grow to three elements, so the same fill has to refuse it.
    EXPECT_THROW(IListExt::FillBy(fixed, 1, 3), NotSupportedError);
}

TEST_F(Collections, WalksSurviveACallbackThatChangesTheList) {
    Ints list = {1, 2};
    ArrayExt::ForEach(list, [&](const int& value) {
        // Growing from 2 to 100 elements reallocates the storage. A reference into the old block
        // would dangle when the next line reads value, so the walk must pass something that
        // outlives the change.
        if (value == 1) list.resize(100, 3);
        EXPECT_GE(value, 1);
    });
    Ints visited;
    IListExt::ForEachReverse(list, [&](int, int index) {
        visited.push_back(index);
        // Shrinking to two elements during the visit to index 99 makes the walk go on at index 1
        // instead of at 98, which no longer exists.
        list.resize(2);
    });
    EXPECT_THAT(visited, ElementsAre(99, 1, 0));
}

TEST_F(Collections, SortsOrderByKeys) {
    // Descending applies to the first key alone: key 5 comes before 3, but the labels within a key
    // still ascend, giving c, d, a, b.
    ListExt::SortDescending(entries, &Entry::key, &Entry::label);
    EXPECT_EQ(Labels(entries), "cdab");
    // The key is false for all but d, so d moves to the end and c, a, b must keep their earlier
    // order. This relies on the sort being stable and on the result of the step before.
    ListExt::Sort(entries, [](const Entry& entry) { return entry.label == 'd'; });
    EXPECT_EQ(Labels(entries), "cabd");
    // A comparison may return a signed number: second minus first is negative when first has the
    // larger label, which sorts the labels downwards.
    ListExt::Sort(entries,
                  [](const Entry& first, const Entry& second) { return second.label - first.label; });
    EXPECT_EQ(Labels(entries), "dcba");
    ListExt::Sort(entries, &Entry::key, &Entry::label);
    EXPECT_EQ(Labels(entries), "abcd");

    // NaN compares false with everything, which would break an ordinary less-than ordering. Here
    // it is expected before all numbers.
    std::array values = {2.f, NAN, -1.f};
    ArrayExt::Sort(values);
    EXPECT_THAT(values, ElementsAre(testing::IsNan(), -1, 2));
}

TEST_F(Collections, ShufflePlusMovesEveryElement) {
    // A plain shuffle of four elements moves them all in 9 of 24 orders, so a single round could
    // pass by luck. Fifty rounds make that very unlikely.
    for (int round = 0; round < 50; ++round) {
        auto records = entries;
        const std::string labels = Labels(ListExt::ShufflePlus(records));
        EXPECT_THAT(labels,
                    ElementsAre(testing::Ne('b'), testing::Ne('c'), testing::Ne('a'), testing::Ne('d')));
        EXPECT_THAT(labels, UnorderedElementsAre('a', 'b', 'c', 'd'));
    }
    // Moving is judged by value, not by position: with two equal pairs, 2, 2, 1, 1 is the one
    // order that changes the value at all four places.
    Ints twins = {1, 1, 2, 2};
    EXPECT_THAT(ListExt::ShufflePlus(twins), ElementsAre(2, 2, 1, 1));
}

TEST_F(Collections, ShufflePlusGivesUpWhenNoOrderWillDo) {
    // With 199 equal values no order can change every place, so this checks that the call still
    // returns and loses no element.
    Ints crowd(200, 1);
    crowd.back() = 2;
    EXPECT_THAT(ListExt::ShufflePlus(crowd), testing::Contains(1).Times(199));
    EXPECT_THAT(crowd, testing::Contains(2));
}

TEST_F(Collections, ShufflesAndUniqueDrawsReachEveryOrder) {
    std::set<Ints> shared, own, drawn;
    for (int round = 0; round < 100; ++round) {
        Ints first = {1, 2, 3}, second = first, pool = first;
        shared.insert(ListExt::Shuffle(first));
        own.insert(ArrayExt::Shuffle(second));
        // A draw removes its element from pool, and a braced list is evaluated from left to right,
        // so three draws yield a permutation of 1, 2, 3. There are six of these, and all should
        // turn up in a hundred rounds.
        drawn.insert({IListExt::ElementAtUnique(pool), IListExt::ElementAtUnique(pool),
                      IListExt::ElementAtUnique(pool)});
    }
    EXPECT_EQ(shared.size(), 6u);
    EXPECT_EQ(own, shared);
    EXPECT_EQ(drawn, shared);
}

TEST_F(Collections, OnlyRandomAtReseedsTheSharedGenerator) {
    // Builds a temporary generator from the shared one, so peeking at the next bits does not
    // advance the shared state. The equality below depends on that.
    const auto next = [] { return RandomGenerator(Random::Shared()).NextBits(); };
    const auto before = next();
    ArrayExt::Shuffle(entries);
    IEnumerableExt::RandomAtWeight(entries, &Entry::key);
    EXPECT_EQ(next(), before);
    // An empty source gives 0 and still reseeds, as the changed bits on the next line show.
    EXPECT_EQ(IEnumerableExt::RandomAt(std::list<int>()), 0);
    EXPECT_NE(next(), before);
}

TEST_F(Collections, WeightedDrawsFollowTheWeights) {
    std::map<int, int> counts;
    // The elements are their own weights: 0 can never be drawn, and 3 has three parts in four, so
    // about 1500 of 2000 draws. The tolerance of 80 is roughly four standard deviations.
    for (int draw = 0; draw < 2000; ++draw)
        ++counts[IEnumerableExt::RandomAtWeight(Ints{0, 3, 1}, std::identity())];
    EXPECT_EQ(counts[0], 0);
    EXPECT_NEAR(counts[3], 1500, 80);
    // The weights are summed with an overflow check, unlike IListExt::Sum, which is expected to
    // wrap to INT_MIN for the same numbers.
    EXPECT_THROW(IEnumerableExt::RandomAtWeight(Ints{INT_MAX, 1}, std::identity()), OverflowError);
    EXPECT_THROW(IEnumerableExt::RandomAtWeight(Ints{-1}, std::identity()), ArgumentOutOfRangeError);
}

TEST_F(Collections, AggregatesPickTheFirstExtremeAndWrap) {
    EXPECT_EQ(IListExt::FindMax(entries, &Entry::key)->label, 'c');
    EXPECT_EQ(IListExt::FindMin(entries, &Entry::key)->label, 'b');
    EXPECT_EQ(IEnumerableExt::MaxBy(entries, &Entry::key).label, 'c');
    EXPECT_EQ(Labels(IEnumerableExt::MaxElementsBy(entries, &Entry::key)), "cd");
    EXPECT_EQ(Labels(IEnumerableExt::MinElementsBy(entries, &Entry::key)), "ba");
    EXPECT_EQ(IListExt::Count(Ints{1, 2, 4}, IsEven), 2);
    EXPECT_EQ(IListExt::Sum(Ints{INT_MAX, 1}, std::identity()), INT_MIN);

    // An empty list yields the starting value of the search, the largest int for Min and 0 for Max
    // over an unsigned key.
    EXPECT_EQ(IListExt::Min(Ints(), std::identity()), INT_MAX);
    EXPECT_EQ(IListExt::Max(Ints(), [](unsigned key) { return key; }), 0u);
    // MinBy over nothing throws for a plain key, but a key that can itself be empty makes it
    // return a default element.
    EXPECT_THROW(IEnumerableExt::MinBy(Ints(), std::identity()), InvalidOperationError);
    EXPECT_EQ(IEnumerableExt::MinBy(Ints(), [](int key) { return std::optional(key); }), 0);
}

TEST_F(Collections, NearestSearchesKeepToTheirSide) {
    const Ints keys = {4, 12, 9, 10};
    EXPECT_EQ(IListExt::NearestOrLess(keys, 10), 10);
    EXPECT_EQ(IListExt::NearestOrMore(keys, 11), 12);
    EXPECT_EQ(IListExt::NearestMoreThan(keys, 10), 12);
    EXPECT_EQ(IListExt::NearestMoreLess(keys, 10), 9);
    // Both 7 and 3 lie 2 away from 5, and the earlier one wins.
    EXPECT_EQ(IListExt::Nearest(Ints{7, 3}, 5), 7);
    EXPECT_EQ(IListExt::FindNearest(entries, 6, &Entry::key).label, 'c');
    // The distance from INT_MIN to INT_MAX is 4294967295, which as a wrapped int would be -1 and
    // would beat the true nearest, 0. The next line checks that a candidate at this greatest
    // distance is still accepted.
    EXPECT_EQ(IListExt::Nearest(Ints{INT_MIN, 0}, INT_MAX), 0);
    EXPECT_EQ(IListExt::Nearest(Ints{INT_MIN}, INT_MAX), INT_MIN);

    EXPECT_THROW(IListExt::NearestMoreThan(keys, 12), InvalidOperationError);
    EXPECT_EQ(IListExt::NearestMoreThanOrDefault(keys, 12), 0);
    // The two families differ here: with nothing above 12, the IListExt version throws and this
    // one returns 0.
    EXPECT_EQ(IEnumerableExt::NearestMoreThan(keys, 12), 0);
    EXPECT_THROW(IEnumerableExt::NearestOrMore(keys, 13), InvalidOperationError);
}

TEST_F(Collections, LazyQueriesComposeOverAnEndlessSource) {
    using namespace IEnumerableExt;
    // Pages count from 0, so page 2 of size 3 skips the six odd numbers 1 to 11. The source never
    // ends, so an eager step would never return.
    EXPECT_THAT(ToList(Pager(WhereNot(std::views::iota(0), IsEven), 2, 3)), ElementsAre(13, 15, 17));
    EXPECT_THAT(ToList(Pager(WithIndex(StartWith(std::views::iota(5), {9})), 0, 2)),
                ElementsAre(Pair(0, 9), Pair(1, 5)));
    EXPECT_THAT(ToList(Chunks(Concat(Concat(Ints{1, 2}, 3), {4, 5}), 2)),
                ElementsAre(Ints{1, 2}, Ints{3, 4}, Ints{5}));
    EXPECT_THAT(ToList(Concat(std::vector<Ints>{{1}, {}, {2}})), ElementsAre(1, 2));
    EXPECT_THAT(ToList(NotNull(std::vector<std::optional<int>>{{}, 1})), ElementsAre(1));
    // The size is checked in the call itself; nothing walks the result here.
    EXPECT_THROW(Chunks(Ints{1}, 0), ArgumentError);
}

TEST_F(Collections, EachChunkReadsItsSourceAgainFromItsStart) {
    std::list<int> source = {1, 2, 3, 4, 5, 6, 7};
    std::vector<Ints> chunks;
    // Chunk n skips 3n elements from the current beginning. After one insertion the list is 0, 1,
    // 2, 3, 4, 5, 6, 7, so skipping three starts the second chunk at 3 again. The fourth skips
    // nine of ten, leaving 7.
    for (const Ints& chunk : IEnumerableExt::Chunks(source, 3)) {
        chunks.push_back(chunk);
        source.push_front(0);  // moves every element one place on
    }
    EXPECT_THAT(chunks, ElementsAre(Ints{1, 2, 3}, Ints{3, 4, 5}, Ints{5, 6, 7}, Ints{7}));
}

TEST_F(Collections, LazyQueriesReadTheirSourceAgainOnEveryWalk) {
    using namespace IEnumerableExt;
    Ints source = {1, 2, 3};
    const auto chunks = Chunks(source, 2);
    const auto numbered = WithIndex(StartWith(source, {0}));
    const auto extended = Concat(Ints{1}, {2});  // a temporary source lives on in its result
    EXPECT_THAT(ToList(chunks), ElementsAre(Ints{1, 2}, Ints{3}));
    EXPECT_THAT(ToList(extended), ElementsAre(1, 2));
    EXPECT_THAT(ToList(extended), ElementsAre(1, 2));
    // Two walks must agree, so the numbering has to restart at 0 instead of running on.
    const auto firstWalk = ToList(numbered);
    EXPECT_EQ(ToList(numbered), firstWalk);
    // Queries over a named list refer to it instead of copying it, so the added 4 turns the chunk
    // {3} into {3, 4}. The list must therefore outlive them.
    source.push_back(4);
    EXPECT_THAT(ToList(chunks), ElementsAre(Ints{1, 2}, Ints{3, 4}));
    EXPECT_THAT(ToList(numbered), ElementsAre(Pair(0, 0), Pair(1, 1), Pair(2, 2), Pair(3, 3), Pair(4, 4)));
}

TEST_F(Collections, SequencesAreComparedAndPartedByKey) {
    using namespace IEnumerableExt;
    EXPECT_EQ(Labels(Distinct(entries, &Entry::key)), "bc");
    // Compares the keys, not the elements: 1, 2 and 3, 4 both map to odd, even. Different lengths
    // are never equal.
    EXPECT_TRUE(SequenceEqual(Ints{1, 2}, Ints{3, 4}, IsEven));
    EXPECT_FALSE(SequenceEqual(Ints{1, 2}, Ints{3}, IsEven));
    EXPECT_THAT(Partition(Ints{1, 2, 3}, IsEven), Pair(Ints{2}, Ints{1, 3}));

    const Ints* missing = nullptr;
    EXPECT_TRUE(ListExt::IsNull(missing) && IsNullOrEmpty(missing) && DefaultIfNull(missing).empty());
    EXPECT_TRUE(IsNotNullOrEmpty(&entries));
    // The empty list counts as all different but not as all the same.
    EXPECT_TRUE(BooleanExt::AllSame(Ints{2, 2}) && !BooleanExt::AllSame(Ints()));
    EXPECT_TRUE(BooleanExt::AllDifferent(Ints()) && !BooleanExt::AllDifferent(Ints{1, 2, 1}));
    EXPECT_TRUE(GenericExt::ContainsAny(2, {1, 2}) && !GenericExt::ContainsAny(2, Ints{3}));
}

TEST_F(Collections, MapsAreReadByKeyAndByPosition) {
    std::map<std::string, int> map = {{"a", 1}, {"b", 2}};
    // Positions follow the map's key order and start at 0.
    EXPECT_EQ(DictionaryExt::IndexOf(map, "b"), 1);
    EXPECT_EQ(DictionaryExt::IndexOf(map, "c"), NotFound);
    EXPECT_EQ(DictionaryExt::GetOrDefault(map, "c", 7), 7);
    EXPECT_EQ(std::any_cast<int>(DictionaryExt::ToHashtable(map).at("b")), 2);
    EXPECT_THAT(DictionaryExt::ElementAtRandom(map), testing::AnyOf(1, 2));
    DictionaryExt::ClearIfNotNull(&map);
    EXPECT_THROW(DictionaryExt::ElementAtRandom(map), ArgumentOutOfRangeError);
}

}  // namespace
