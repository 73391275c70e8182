#pragma once

// When a reading looks again for the sensor or devices it reads. It looks
// at its first call, and at once after what it found fails, since a driver
// reloaded under another number is found again that way. A search that
// finds nothing is repeated only every so many calls: a machine without a
// sensor would otherwise list its /sys directories at every tick, and a
// sensor that appears later (a module loaded) is still found.
class SearchPacing {
public:
    static constexpr unsigned CALLS_BETWEEN_EMPTY_SEARCHES = 60;

    // Whether to search at this call, nothing being found yet.
    bool search_due()
    {
        if (calls_to_wait_ == 0)
            return true;
        --calls_to_wait_;
        return false;
    }

    // After a search: one that found nothing, or found something that
    // failed at once, is followed by a pause.
    void searched(bool found) { calls_to_wait_ = found ? 0 : CALLS_BETWEEN_EMPTY_SEARCHES; }
    // What was found reads again, or was let go after it failed: the next
    // search, when one is needed, comes at once.
    void search_at_once() { calls_to_wait_ = 0; }

    // Whether what a reading needs is there at this call: it was already,
    // or this call may search and `search()` finds it.
    template <typename Search>
    bool found_or_searched(bool found_already, Search search)
    {
        if (found_already)
            return true;
        if (!search_due())
            return false;
        const bool found = search();
        searched(found);
        return found;
    }

private:
    unsigned calls_to_wait_ = 0;
};
