#include "BX_DB_SpielCodeCounter.h"

#include <system_error>

namespace {

// Bytes of codes per worker's turn: large enough that handing over costs
// little beside the counting, small enough that the few buffers in use
// stay warm instead of growing the heap.
constexpr qsizetype chunkBytes = 256 * 1024;

}

BX_DB_SpielCodeCounter::BX_DB_SpielCodeCounter(int workers, QHash<BX_DB_EntitySpielSpieler *, Counts> *counted)
    : maxRunning(qMax(1, workers)), results(counted)
{
}

BX_DB_SpielCodeCounter::~BX_DB_SpielCodeCounter()
{
    // a worker may still be reading a chunk that is about to go
    for (Running &r : running)
        if (r.worker.joinable())
            r.worker.join();
}

void BX_DB_SpielCodeCounter::count(Chunk *chunk)
{
    chunk->counts.resize(chunk->codes.size());
    for (size_t i = 0; i < chunk->codes.size(); ++i) {
        const Chunk::Code &code = chunk->codes[i];
        // checked to be ASCII when it was taken
        BX_DB_EntitySpielSpieler::countsOfAsciiCode(QByteArrayView(chunk->bytes.constData() + code.offset, code.size),
                                                    &chunk->counts[i]);
    }
}

void BX_DB_SpielCodeCounter::keep(Chunk *chunk)
{
    for (size_t i = 0; i < chunk->codes.size(); ++i)
        results->emplace(chunk->codes[i].row, std::move(chunk->counts[i]));
    chunk->clear();
}

bool BX_DB_SpielCodeCounter::add(BX_DB_EntitySpielSpieler *row, QByteArrayView utf8Code)
{
    if (!BX_DB_EntitySpielSpieler::isAsciiCode(utf8Code))
        return false;
    if (!current) {
        if (spare.empty()) {
            current = std::make_unique<Chunk>();
            current->bytes.reserve(chunkBytes);
        } else {
            current = std::move(spare.back());
            spare.pop_back();
        }
    }
    current->codes.push_back({row, current->bytes.size(), utf8Code.size()});
    current->bytes.append(utf8Code.data(), utf8Code.size());
    if (current->bytes.size() >= chunkBytes)
        submit();
    return true;
}

void BX_DB_SpielCodeCounter::submit()
{
    if (!current || current->codes.empty())
        return;
    if (int(running.size()) >= maxRunning)
        collectOldest();
    Chunk *chunk = current.get();
    auto task = std::make_shared<std::packaged_task<void()>>([chunk] { count(chunk); });
    Running r;
    r.done = task->get_future();
    r.chunk = std::move(current);
    // A thread of its own per chunk (a chunk is far more counting than a
    // thread costs to start), so that a thread the system refuses is known
    // at once: a pool would leave the chunk queued for a thread that never
    // runs, and wait for it forever.
    try {
        r.worker = std::thread([task] { (*task)(); });
    } catch (const std::system_error &) {
        (*task)(); // no thread to be had: counted here
    }
    running.push_back(std::move(r));
}

void BX_DB_SpielCodeCounter::collectOldest()
{
    Running r = std::move(running.front());
    running.pop_front();
    if (r.worker.joinable())
        r.worker.join();
    r.done.get(); // a worker's failure (out of memory) is this thread's
    keep(r.chunk.get());
    spare.push_back(std::move(r.chunk));
}

void BX_DB_SpielCodeCounter::finish()
{
    // a few codes (one game's) are counted here: no thread for them
    if (running.empty() && current) {
        count(current.get());
        keep(current.get());
        return;
    }
    submit();
    while (!running.empty())
        collectOldest();
}
