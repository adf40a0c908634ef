# Walks the frame chain outward from one frame.


class FrameIterator:
    """Yields a frame and then each of its callers."""

    def __init__(self, frame_obj):
        self.frame = frame_obj

    def __iter__(self):
        return self

    def __next__(self):
        result = self.frame
        if result is None:
            raise StopIteration
        self.frame = result.older()
        return result
