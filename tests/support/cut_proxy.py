"""A loopback relay that closes the line to the stub at a chosen request.

start(UPSTREAM_PORT, CUT_RE, CUT_NTH, ARM_RE=None, ARM_NTH=1) listens on a
free loopback port (returned), takes one connection, connects it to the
stub on UPSTREAM_PORT and passes bytes both ways unchanged.  It reads the
client's packets ("$BODY#SS"): once armed (by the ARM_NTH-th body matching
ARM_RE, or from the start without ARM_RE), the CUT_NTH-th body matching
CUT_RE is not passed on; both sockets are closed instead, as when the board
dies.  Standard library only; the thread ends with either side's close.
"""
import re
import select
import socket
import threading


def _close(*socks):
    for s in socks:
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        s.close()


def _relay(client, stub, cut_re, cut_nth, arm_re, arm_nth):
    armed = arm_re is None
    arms = cuts = 0
    pending = b""
    try:
        while True:
            ready, _, _ = select.select([client, stub], [], [])
            for s in ready:
                data = s.recv(65536)
                if not data:
                    return
                if s is stub:
                    client.sendall(data)
                    continue
                pending += data
                # Whole packets are judged; acknowledgements, interrupts and
                # a packet's unfinished tail pass or wait as they come.
                while True:
                    start = pending.find(b"$")
                    if start < 0:
                        stub.sendall(pending)
                        pending = b""
                        break
                    end = pending.find(b"#", start)
                    if end < 0 or len(pending) < end + 3:
                        stub.sendall(pending[:start])
                        pending = pending[start:]
                        break
                    body = pending[start + 1:end]
                    if not armed:
                        if arm_re.search(body):
                            arms += 1
                            armed = arms >= arm_nth
                    elif cut_re.search(body):
                        cuts += 1
                        if cuts >= cut_nth:
                            return
                    stub.sendall(pending[:end + 3])
                    pending = pending[end + 3:]
    except OSError:
        pass
    finally:
        _close(client, stub)


def start(upstream_port, cut_re, cut_nth, arm_re=None, arm_nth=1):
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    port = server.getsockname()[1]
    cut = re.compile(cut_re.encode("latin-1"))
    arm = re.compile(arm_re.encode("latin-1")) if arm_re is not None else None

    def serve():
        client, _ = server.accept()
        server.close()
        stub = socket.create_connection(("127.0.0.1", upstream_port))
        for s in (client, stub):
            s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        _relay(client, stub, cut, cut_nth, arm, arm_nth)

    threading.Thread(target=serve, daemon=True).start()
    return port
