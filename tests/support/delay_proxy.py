"""A loopback proxy for a slower link between the debugger and a stub.

start(UPSTREAM_PORT, DELAY) listens on a free loopback port (returned),
takes connections one after another, connects each to the stub on
UPSTREAM_PORT and passes bytes both ways: the client's at once, the
stub's each held for DELAY seconds after they came, in order.  Standard library only; the threads
end with either side's close.
"""
import queue
import socket
import threading
import time


def _forward(src, dst):
    try:
        while True:
            data = src.recv(65536)
            if not data:
                break
            dst.sendall(data)
    except OSError:
        pass
    finally:
        for s in (src, dst):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def _forward_late(src, dst, delay):
    held = queue.Queue()

    def deliver():
        try:
            while True:
                due, data = held.get()
                if data is None:
                    break
                left = due - time.monotonic()
                if left > 0:
                    time.sleep(left)
                dst.sendall(data)
        except OSError:
            pass
        finally:
            try:
                dst.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    sender = threading.Thread(target=deliver, daemon=True)
    sender.start()
    try:
        while True:
            data = src.recv(65536)
            if not data:
                break
            held.put((time.monotonic() + delay, data))
    except OSError:
        pass
    held.put((0, None))


def start(upstream_port, delay):
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    port = server.getsockname()[1]

    def serve():
        # One connection at a time, each to a connection of its own to the
        # stub: a client that reconnects finds the same slow link.
        while True:
            client, _ = server.accept()
            stub = socket.create_connection(("127.0.0.1", upstream_port))
            for s in (client, stub):
                s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            threading.Thread(target=_forward, args=(client, stub), daemon=True).start()
            _forward_late(stub, client, delay)

    threading.Thread(target=serve, daemon=True).start()
    return port
