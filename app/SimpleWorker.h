#pragma once

#include <QEventLoop>
#include <QMetaObject>
#include <QRunnable>
#include <QThreadPool>

// Runs one member function of an object on a thread pool while the calling
// thread keeps serving its events: start() hands the job to the pool, exec()
// runs the worker's own event loop until the job has finished. The worker is
// not deleted by the pool; it lives on the caller's stack.
template<typename Object, typename Argument, typename Result>
class SimpleWorker : public QRunnable
{
public:
    using Method = Result (Object::*)(Argument);

    SimpleWorker(Object *object, Method method, Argument argument)
        : m_Object(object), m_Method(method), m_Argument(argument)
    {
        setAutoDelete(false);
    }

    void run() override
    {
        m_Result = (m_Object->*m_Method)(m_Argument);
        // Queued into the loop's thread, so an end that comes before exec()
        // has started is not lost.
        QMetaObject::invokeMethod(&m_Loop, [this] { m_Loop.exit(0); }, Qt::QueuedConnection);
    }

    void start(QThreadPool *pool) { pool->start(this); }
    // Serves the calling thread's events until the job has finished.
    int exec() { return m_Loop.exec(); }

    Result result() const { return m_Result; }

private:
    Object *m_Object;
    Method m_Method;
    Argument m_Argument;
    Result m_Result{};
    QEventLoop m_Loop;
};
