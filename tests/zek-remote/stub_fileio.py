"""Host files and program memory for the scripted stub (stub.py).

Directives this module adds to a case file:

  hostio DIR          from now on vFile requests are served on the real
                      files of DIR (made if missing, relative to the stub's
                      working folder); a remote path names DIR/path
  memory ADDR HEX     program memory: m and M requests within the bytes
                      given are served from them (others fall through to
                      the script); M writes are kept
  image FILE          the loadable segments of an ELF program (relative to
                      the stub's working folder), for reply-image
  reply-image         answers the m request the last expect matched from
                      the image, zero bytes where it has none; the script
                      thereby pins every read and still gets the program's
                      own bytes

Everything not claimed here goes on to the script and its standing answers.
"""
import errno
import os
import re
import stat
import struct

# Host error numbers as the File-I/O encoding sends them.
FILEIO_ERRNO = {
    errno.EPERM: 1, errno.ENOENT: 2, errno.EINTR: 4, errno.EIO: 5, errno.EBADF: 9,
    errno.EACCES: 13, errno.EFAULT: 14, errno.EBUSY: 16, errno.EEXIST: 17,
    errno.ENODEV: 19, errno.ENOTDIR: 20, errno.EISDIR: 21, errno.EINVAL: 22,
    errno.ENFILE: 23, errno.EMFILE: 24, errno.EFBIG: 27, errno.ENOSPC: 28,
    errno.ESPIPE: 29, errno.EROFS: 30, errno.ENOSYS: 88, errno.ENAMETOOLONG: 91,
}

OPEN_FLAGS = ((0x1, os.O_WRONLY), (0x2, os.O_RDWR), (0x8, os.O_APPEND),
              (0x200, os.O_CREAT), (0x400, os.O_TRUNC), (0x800, os.O_EXCL))


def escape(data):
    out = bytearray()
    for b in data:
        if b in b"}*#$":
            out += bytes([0x7D, b ^ 0x20])
        else:
            out.append(b)
    return bytes(out)


def unescape(data):
    out = bytearray()
    i = 0
    while i < len(data):
        if data[i] == 0x7D:
            i += 1
            out.append(data[i] ^ 0x20)
        else:
            out.append(data[i])
        i += 1
    return bytes(out)


def stat_record(st):
    """The 64-byte big-endian File-I/O stat record."""
    mode = st.st_mode & 0o777
    if stat.S_ISREG(st.st_mode):
        mode |= 0o100000
    elif stat.S_ISDIR(st.st_mode):
        mode |= 0o40000
    fields = ((st.st_dev, 4), (st.st_ino, 4), (mode, 4), (st.st_nlink, 4), (st.st_uid, 4),
              (st.st_gid, 4), (st.st_rdev, 4), (st.st_size, 8), (st.st_blksize, 8),
              (st.st_blocks, 8), (int(st.st_atime), 4), (int(st.st_mtime), 4),
              (int(st.st_ctime), 4))
    return b"".join((v & ((1 << (8 * n)) - 1)).to_bytes(n, "big") for v, n in fields)


class HostFiles:
    def __init__(self, root):
        self.root = root
        os.makedirs(root, exist_ok=True)
        self.fds = {}

    def path(self, hex_name):
        name = bytes.fromhex(hex_name).decode("latin-1")
        return os.path.join(self.root, name.lstrip("/"))

    def answer(self, text, data):
        """The F reply to one vFile request (TEXT after "vFile:"), or None."""
        verb, _, args = text.partition(":")
        try:
            if verb == "setfs":
                return b"F0"
            if verb == "open":
                name, flags, mode = args.split(",")
                host = 0
                for bit, flag in OPEN_FLAGS:
                    if int(flags, 16) & bit:
                        host |= flag
                fd = os.open(self.path(name), host, int(mode, 16))
                self.fds[fd] = True
                return b"F%x" % fd
            if verb == "pread":
                fd, count, offset = (int(x, 16) for x in args.split(","))
                got = os.pread(fd, count, offset)
                return b"F%x;" % len(got) + escape(got)
            if verb == "pwrite":
                # The data is binary: split the raw packet, not the text.
                head = data.split(b":", 2)[2]
                fd, offset, payload = head.split(b",", 2)
                n = os.pwrite(int(fd, 16), unescape(payload), int(offset, 16))
                return b"F%x" % n
            if verb == "close":
                fd = int(args, 16)
                self.fds.pop(fd, None)
                os.close(fd)
                return b"F0"
            if verb == "unlink":
                os.unlink(self.path(args))
                return b"F0"
            if verb == "readlink":
                target = os.readlink(self.path(args)).encode("latin-1")
                return b"F%x;" % len(target) + escape(target)
            if verb == "fstat":
                record = stat_record(os.fstat(int(args, 16)))
                return b"F%x;" % len(record) + escape(record)
        except OSError as e:
            return b"F-1,%x" % FILEIO_ERRNO.get(e.errno, 9999)
        return None


class Memory:
    def __init__(self):
        self.bytes = {}

    def put(self, address, data):
        for i, b in enumerate(data):
            self.bytes[address + i] = b

    def answer(self, text):
        m = re.fullmatch(r"m([0-9a-f]+),([0-9a-f]+)", text)
        if m:
            address, count = int(m.group(1), 16), int(m.group(2), 16)
            if not all(address + i in self.bytes for i in range(count)):
                return None
            return bytes(self.bytes[address + i] for i in range(count)).hex().encode()
        m = re.fullmatch(r"M([0-9a-f]+),([0-9a-f]+):([0-9a-f]*)", text)
        if m:
            address, count = int(m.group(1), 16), int(m.group(2), 16)
            if not all(address + i in self.bytes for i in range(count)):
                return None
            self.put(address, bytes.fromhex(m.group(3)))
            return b"OK"
        return None


def load_image(path):
    """The bytes of the PT_LOAD segments of a 32-bit big-endian ELF file."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\x7fELF" or data[4] != 1 or data[5] != 2:
        raise ValueError("image: %s is not a 32-bit big-endian ELF file" % path)
    phoff, = struct.unpack_from(">I", data, 28)
    phentsize, phnum = struct.unpack_from(">HH", data, 42)
    image = Memory()
    for i in range(phnum):
        kind, offset, vaddr, _, filesz, _, _, _ = struct.unpack_from(">8I", data,
                                                                     phoff + i * phentsize)
        if kind == 1:
            image.put(vaddr, data[offset:offset + filesz])
    return image


def directive(stub, word, rest):
    """Handles a case-file directive of this module; False when it is not one."""
    if word == "image":
        stub.image = load_image(rest.strip())
        return True
    if word == "reply-image":
        m = re.fullmatch(r"m([0-9a-f]+),([0-9a-f]+)", getattr(stub, "matched", ""))
        if not m or getattr(stub, "image", None) is None:
            raise ValueError("reply-image: the last packet expected was no m request")
        address, count = int(m.group(1), 16), int(m.group(2), 16)
        stub.reply(bytes(stub.image.bytes.get(address + i, 0) for i in range(count)).hex()
                   .encode())
        return True
    if word == "hostio":
        stub.hostio = HostFiles(rest.strip())
        return True
    if word == "memory":
        address, _, hex_bytes = rest.partition(" ")
        if not hasattr(stub, "memory"):
            stub.memory = Memory()
        stub.memory.put(int(address, 16), bytes.fromhex(hex_bytes.strip()))
        return True
    return False


def answer(stub, packet):
    """Answers a packet the script did not expect, when this module serves it."""
    text = packet.decode("latin-1")
    reply = None
    if text.startswith("vFile:") and getattr(stub, "hostio", None) is not None:
        reply = stub.hostio.answer(text[6:], packet)
    elif getattr(stub, "memory", None) is not None:
        reply = stub.memory.answer(text)
    if reply is None:
        return False
    stub.reply(reply)
    return True
