#pragma once
// Counts the action codes of a bulk read of game rows on worker threads
// while the read goes on. The codes of a team's 1,200 games are fifty
// megabytes of text: held all at once they cost more than counting them,
// so each code is copied into one of a few reused buffers, and a full
// buffer is counted by a worker while this thread reads the next rows. The
// rows, the models and SQLite stay with the calling thread; a worker sees
// bytes alone and hands back counters per code, which the rows take on
// this thread once every worker is done.
#include "BX_DB_EntitySpielSpieler.h"

#include <QByteArrayView>
#include <QHash>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class BX_DB_SpielCodeCounter
{
public:
    using Counts = BX_DB_EntitySpielSpieler::StoredCounts;

    // workers: the threads counting at most at once (at least one); the
    // counters of each row go into counted (a row taken twice keeps its
    // last code's), all of them once finish() returned
    BX_DB_SpielCodeCounter(int workers, QHash<BX_DB_EntitySpielSpieler *, Counts> *counted);
    ~BX_DB_SpielCodeCounter();

    BX_DB_SpielCodeCounter(const BX_DB_SpielCodeCounter &) = delete;
    BX_DB_SpielCodeCounter &operator=(const BX_DB_SpielCodeCounter &) = delete;

    // Takes a row's stored code (UTF-8, used only during the call) to be
    // counted; false, and nothing taken, for a code that is not ASCII alone,
    // which the caller counts from its text.
    bool add(BX_DB_EntitySpielSpieler *row, QByteArrayView utf8Code);
    // waits for every worker (a read of a few codes counts them here)
    void finish();

private:
    struct Chunk
    {
        QByteArray bytes;
        struct Code
        {
            BX_DB_EntitySpielSpieler *row;
            qsizetype offset;
            qsizetype size;
        };
        std::vector<Code> codes;
        std::vector<Counts> counts;
        void clear()
        {
            bytes.resize(0); // keeps the buffer
            codes.clear();
            counts.clear();
        }
    };
    struct Running
    {
        std::unique_ptr<Chunk> chunk;
        std::future<void> done;
    };

    // the counters of a chunk's codes, on whichever thread has it
    static void count(Chunk *chunk);
    // the counters of a counted chunk into the results; the chunk emptied
    void keep(Chunk *chunk);
    void submit();
    // waits for the oldest running chunk, keeps its counters, recycles it
    void collectOldest();
    // a worker's loop: the queued chunks' counting until stopped
    void work();

    int maxRunning;
    // Workers of our own rather than a pool: a thread the system refuses is
    // known at once (a pool leaves the task queued for a thread that never
    // runs, and waits for it forever), and the chunks are then counted by
    // the workers there are, or here when there is none.
    std::vector<std::thread> workers;
    std::deque<std::function<void()>> queue;
    std::mutex queueMutex;
    std::condition_variable queued;
    bool stopping = false;
    int idle = 0; // workers waiting for a chunk
    std::unique_ptr<Chunk> current;
    std::deque<Running> running;
    std::vector<std::unique_ptr<Chunk>> spare;
    QHash<BX_DB_EntitySpielSpieler *, Counts> *results;
};
