{ The program the Pascal fixture's line table points at. }
program fixture;

type
  tpoint = class
    x, y : integer;
  end;

  shortstring = record
    length : byte;
    st : array [1..8] of char;
  end;

var
  a : array [1..10] of integer;
  s : set of 0..31;
  str : shortstring;
  pt : tpoint;

procedure unused;
begin
end;

begin
  a[1] := 1;
  s := [1..3, 7];
  str.length := 5;
end.
