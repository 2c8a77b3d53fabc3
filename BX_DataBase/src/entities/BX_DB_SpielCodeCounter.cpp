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
    // a worker may still be reading a chunk that is about to go; the
    // workers finish what is queued before they stop
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        stopping = true;
    }
    queued.notify_all();
    for (std::thread &worker : workers)
        worker.join();
}

void BX_DB_SpielCodeCounter::work()
{
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(queueMutex);
            ++idle;
            queued.wait(lock, [this] { return stopping || !queue.empty(); });
            --idle;
            if (queue.empty())
                return;
            task = std::move(queue.front());
            queue.pop_front();
        }
        task();
    }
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
    running.push_back(std::move(r));
    // another worker only while those there are all have a chunk: each
    // thread started costs its stack and heap on this thread's time
    bool another = false;
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        another = int(workers.size()) < maxRunning && queue.size() >= size_t(idle);
    }
    if (another) {
        try {
            workers.emplace_back([this] { work(); });
        } catch (const std::system_error &) {
            if (workers.empty()) {
                (*task)(); // no thread to be had: counted here
                return;
            }
        }
    }
    {
        std::lock_guard<std::mutex> lock(queueMutex);
        queue.push_back([task] { (*task)(); });
    }
    queued.notify_one();
}

void BX_DB_SpielCodeCounter::collectOldest()
{
    Running r = std::move(running.front());
    running.pop_front();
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
