#include "journal/JournalCourier.h"

#include <mutex>
#include <thread>

struct JournalCourier::Shared {
    std::mutex lock;
    JournalCourier *receiver = nullptr; // cleared, under the lock, when the courier goes
    bool running = false;
    bool again = false;
    QList<journal::Parcel> direct;
    const QString spool;
    const QString folder;

    Shared(const QString &spool, const QString &folder) : spool(spool), folder(folder) {}
};

namespace {
journal::Delivery deliverDirect(const QString &folder, const QList<journal::Parcel> &parcels)
{
    journal::Delivery delivery;
    for (const journal::Parcel &parcel : parcels) {
        QString why;
        if (journal::placeRecord(folder, parcel, &why) == journal::Written::Failed) {
            delivery.waiting << parcel.name;
            if (delivery.problem.isEmpty())
                delivery.problem = why;
        } else {
            delivery.delivered << parcel.name;
        }
    }
    return delivery;
}

void work(const std::shared_ptr<JournalCourier::Shared> &shared)
{
    for (;;) {
        QList<journal::Parcel> direct;
        {
            const std::lock_guard guard(shared->lock);
            direct.swap(shared->direct);
            shared->again = false;
        }
        journal::Delivery delivery = deliverDirect(shared->folder, direct);
        // Once the program ends, a delivery left behind stops at the next record.
        const journal::Delivery spooled = journal::deliverSpool(shared->spool, shared->folder, [&shared] {
            const std::lock_guard guard(shared->lock);
            return shared->receiver != nullptr;
        });
        delivery.delivered += spooled.delivered;
        delivery.waiting += spooled.waiting;
        if (delivery.problem.isEmpty())
            delivery.problem = spooled.problem;

        const std::lock_guard guard(shared->lock);
        if (JournalCourier *receiver = shared->receiver)
            QMetaObject::invokeMethod(
                receiver, [receiver, delivery] { emit receiver->delivered(delivery); }, Qt::QueuedConnection);
        if (!shared->again || !shared->receiver) {
            shared->running = false;
            return;
        }
    }
}
} // namespace

JournalCourier::JournalCourier(const QString &spool, const QString &folder, QObject *parent)
    : QObject(parent), shared_(std::make_shared<Shared>(spool, folder))
{
    shared_->receiver = this;
}

JournalCourier::~JournalCourier()
{
    const std::lock_guard guard(shared_->lock);
    shared_->receiver = nullptr;
}

void JournalCourier::deliver(const QList<journal::Parcel> &direct)
{
    const std::lock_guard guard(shared_->lock);
    shared_->direct += direct;
    if (shared_->running) {
        shared_->again = true;
        return;
    }
    shared_->running = true;
    try {
        std::thread(work, shared_).detach();
    } catch (const std::system_error &) {
        // No thread to be had: everything stays where it is, for the next start.
        shared_->running = false;
    }
}

bool JournalCourier::isBusy() const
{
    const std::lock_guard guard(shared_->lock);
    return shared_->running;
}
